/*
 * Animates one damage number or word from its showing to its return to the pool. The setup methods
 * choose size, colour and drawing order, and `Show` places the text, resets its timer and
 * velocities and enables it. `Update` then moves, scales and fades it, and `LateUpdate` shifts it
 * off whatever it would cover. `OnHide` ends the cycle by queueing the text for its next use.
 */
#include "heroes/effects/damage_mesh_text.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/common/figure_on_screen.h"
#include "foundation/common/utility.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/fx_pool.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"

namespace {

constexpr float kCriticalSize = 5.0f;
constexpr float kNormalSize = 4.0f;
constexpr float kNumberLift = 2.0f;
constexpr Color kYellow{1.0f, 0.92f, 0.016f};
constexpr Color kRed{1.0f, 0.0f, 0.0f};

constexpr float kLifeSeconds = 0.5f;
constexpr float kFallFromSeconds = 0.25f;
constexpr float kLeapSpeed = 60.0f;
constexpr Vector3 kFallVelocity{0.0f, -6.0f, -6.0f};
// A second.
constexpr float kRiseDrag = 15.0f;
constexpr float kFallDrag = 8.0f;
constexpr float kShrinkAndFade = 3.0f;
constexpr float kClearOfHeroes = 8.0f;  // pixels between a number and a hero's box

/// The smallest move up or down the screen that takes `box` off every one of `heroes`: the figures, older numbers and
/// counters that it must not hide. None where no such move is found.
float ClearingMove(const Rect& box, const std::vector<Rect>& heroes) {
    const auto clear = [&](float move) {
        return std::ranges::none_of(heroes, [&](const Rect& hero) {
            return OverlapArea({box.min + Vector2(0.0f, move), box.max + Vector2(0.0f, move)}, hero) > 0.0f;
        });
    };
    // A box that already clears them all stays put, so the text does not jitter from frame to
    // frame.
    if (clear(0.0f)) return 0.0f;
    std::optional<float> best;
    for (const Rect& hero : heroes) {
        // Two candidates for each obstacle, just above it and just below. For a box from y 100 to
        // 120 and an obstacle from 110 to 150 they are 150 + 8 - 100 = 58 and 110 - 8 - 120 = -18,
        // and -18 wins if it is clear.
        for (const float move : {hero.max.y + kClearOfHeroes - box.min.y, hero.min.y - kClearOfHeroes - box.max.y}) {
            // Tested against the whole list, because a step off one obstacle can land on another.
            if (clear(move) && (!best || std::abs(move) < std::abs(*best))) best = move;
        }
    }
    return best.value_or(0.0f);
}

}  // namespace

void DamageMeshText::Describe(Schema<DamageMeshText>& schema) {
    schema.Optional("DISAPPEAR_TIMER_MAX", &DamageMeshText::DISAPPEAR_TIMER_MAX);
}

void DamageMeshText::Validate() const {
    // `Fx_Pool::Start` queues its clones without switching them off, and `TakeOldest` drops an
    // instance that it finds active.
    if (_activeSelf()) Reject("it must be stored inactive");
}

Ref<TextMesh> DamageMeshText::Mesh() {
    if (!textMesh) textMesh = GetComponent<TextMesh>();
    return textMesh;
}

void DamageMeshText::NewSetUp(const Vector3& pos, const Quaternion& rot, std::string_view damageAmount,
                              bool isCritical) {
    Mesh()->fontSize(isCritical ? kCriticalSize : kNormalSize);
    Show(pos + math::kUp * kNumberLift, damageAmount, *Color::Parse(isCritical ? "#FF5300" : "#FFC500"),
         ++sortingOrder);
    // After `Show`, which turns the text to the main camera and would overwrite the caller's
    // rotation.
    _rotation(rot);
}

void DamageMeshText::SetUp(const Vector3& pos, std::string_view strText) {
    Show(pos, strText, kYellow, ++sortOrder);
}

void DamageMeshText::SetUp(const Vector3& pos, float damage, bool IsCri) {
    Show(pos, fmt::format("{}", damage), IsCri ? kRed : kYellow, ++sortOrder);
}

void DamageMeshText::Show(const Vector3& pos, std::string_view text, const Color& color, int order) {
    _position(pos);
    // A text that has never shown a number would otherwise stand edge-on to a camera above it.
    if (!m_camera) m_camera = Camera::Main();
    if (m_camera) _rotation(m_camera->transform()->rotation());
    textColor = color;
    Mesh()->text(text);
    Mesh()->color(color);
    Mesh()->sortingOrder(order);
    disappearTimer = kLifeSeconds;
    // Must be set before `KeepOffHeroes` runs below, which compares it with the numbers of the
    // other texts to tell which are older.
    m_shown = ++shownCount;
    moveVector = Vector3{Utility::RandValue(-0.2f, 0.2f), Utility::RandValue(0.2f, 0.3f), 0.0f} * kLeapSpeed;
    moveVectorDown = kFallVelocity;
    SetActive(true);
    KeepOffHeroes();
}

void DamageMeshText::Update() {
    const float seconds = Clock::deltaTime();
    // The timer starts at 0.5, so the text rises for the first quarter of a second and falls after
    // that.
    const bool rising = disappearTimer > kFallFromSeconds;
    Vector3& velocity = rising ? moveVector : moveVectorDown;
    _position(_position() + velocity * seconds);
    // The drag takes a share of the present speed: in a frame of 0.02 seconds a rising text loses
    // 15 * 0.02 = 30 percent of it.
    velocity -= velocity * (rising ? kRiseDrag : kFallDrag) * seconds;
    // Grows by about 0.25 while rising, then shrinks by 3 a second.
    _localScale(_localScale() + (rising ? seconds : -kShrinkAndFade * seconds));
    if (!rising) {
        textColor.a -= kShrinkAndFade * seconds;
        Mesh()->color(textColor);
    }
    disappearTimer -= seconds;
    // Both must have run out. From an alpha of 1 the fade takes a third of a second and starts at
    // 0.25, so the text goes at about 0.58 seconds, not at 0.5.
    if (disappearTimer < 0.0f && textColor.a < 0.0f) OnHide();
}

// After the heroes' steps and root motion, which come after `Update`.
void DamageMeshText::LateUpdate() {
    KeepOffHeroes();
}

void DamageMeshText::KeepOffHeroes() {
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    if (!m_camera || !run) return;
    std::vector<Ref<Transform>> heroes;
    if (run->getApro()) heroes.push_back(run->getApro()->transform());
    if (run->getAisha()) heroes.push_back(run->getAisha()->transform());
    const std::optional<Rect> box = TextOnScreen(*m_camera, *Mesh());
    if (!box) return;
    std::vector<Rect> clearOf = FigureBoxes(*m_camera, heroes);
    if (const Ref<UIGameManager> hud = UIGameManager::Instance_noneCreate()) {
        const std::vector<Rect> texts = hud->TextAreas();
        clearOf.insert(clearOf.end(), texts.begin(), texts.end());
    }
    for (const Ref<DamageMeshText>& other : transform()->parent()->GetComponentsInChildren<DamageMeshText>()) {
        // Passes over this text itself and newer ones. Only the newer of two texts gives way, so
        // they cannot push each other back and forth.
        if (other->m_shown >= m_shown) continue;
        if (const std::optional<Rect> older = TextOnScreen(*m_camera, *other->Mesh())) clearOf.push_back(*older);
    }
    const float move = ClearingMove(*box, clearOf);
    if (move == 0.0f) return;
    // Up the screen, at the number's own depth.
    const Vector3 up = m_camera->transform()->up();
    // Projects two points one unit apart to turn pixels into world units: at 40 pixels a unit, a
    // move of -18 becomes -0.45 units.
    const float pixelsPerUnit =
        m_camera->WorldToScreenPoint(_position() + up).y - m_camera->WorldToScreenPoint(_position()).y;
    if (pixelsPerUnit > 0.0f) _position(_position() + up * (move / pixelsPerUnit));
}

void DamageMeshText::OnHide() {
    Fx_Pool::Instance()->AddDamageText(this);
    // The animation leaves the scale well below one, and `Show` does not reset it for the next
    // use.
    _localScale(math::kOne);
    SetActive(false);
}
