#include "heroes/input/character_move_joy_stick.h"

#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/popup/ui_helpers.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/common/figure_on_screen.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "heroes/input/stick_pull.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"

namespace {

// Measured on the 1080-pixel-wide screen, which a phone 390 points wide spans in about 65 mm: 17 pixels to the
// millimetre.
constexpr float kDeadZone = 30.0f;        // about 2 mm from where the finger landed, so a resting thumb stays put
constexpr float kFlickDistance = 130.0f;  // about 8 mm: a short, quick swipe of the thumb
constexpr float kFlickSeconds = 0.2f;     // real time from landing to lifting, so that a hit-stop cannot stretch it
constexpr std::string_view kBurstNotReady = "UI_BURST_NOT_READY";
constexpr float kNudgeSeconds = 0.3f;  // a beat
constexpr float kNudgeGrowth = 0.2f;
constexpr int kNudgeBeats = 2;
constexpr float kRestingAlpha = 0.7f;
constexpr float kOverHeroAlpha = 0.15f;
constexpr float kFadePerSecond = 4.0f;  // of alpha, in real time, so that it also fades while a lesson holds the game

/// A drag begun on a black bar beside the picture shows its stick at the picture's edge.
Vector3 OnScreen(const Vector3& point) {
    return {glm::clamp(Vector2(point), Vector2(0.0f), Vector2(kScreenWidth, kScreenHeight)), 0.0f};
}

void ShowCompanionButtons(bool shown) {
    UIGameManager::Instance()->BtnActiveSkill(shown);
    UIGameManager::Instance()->BtnHand(shown);
}

}  // namespace

void CharacterMoveJoyStick::Describe(Schema<CharacterMoveJoyStick>& schema) {
    schema.Required("Stick", &CharacterMoveJoyStick::Stick);
    schema.Required("BackCircleStick", &CharacterMoveJoyStick::BackCircleStick);
    schema.Command("OnClickPointerDown", &CharacterMoveJoyStick::OnClickPointerDown);
    schema.Command("OnPointerUp", &CharacterMoveJoyStick::OnPointerUp);
    schema.Command("OnPointerExit", &CharacterMoveJoyStick::OnPointerExit);
    schema.Command("DoubbleClick", &CharacterMoveJoyStick::DoubbleClick);
    schema.Command("BeginDrag", &CharacterMoveJoyStick::BeginDrag);
    schema.Command("Drag", &CharacterMoveJoyStick::Drag);
    schema.Command("DragEnd", &CharacterMoveJoyStick::DragEnd);
}

void CharacterMoveJoyStick::Init(Ref<AproPlayer> player) {
    m_aniPlayer = player;
    input::EnableMultiTouch(false);
    SetActive(false);
    Stick->object()->SetActive(false);
    IsInit = true;
    NewCode();
}

void CharacterMoveJoyStick::NewCode() {
    BackCircleStick->object()->SetActive(false);
    SetActive(true);
    rectStickBack = BackCircleStick->rectTransform();
    rectStick = Stick->rectTransform();
    rectStick->anchoredPosition(rectStickBack->anchoredPosition());
    StickFirstPos = Vector3(rectStickBack->anchoredPosition(), 0.0f);
    Radius = rectStickBack->size().y / 2.0f * CanvasScale();
    MoveFlag = false;
}

void CharacterMoveJoyStick::OldCode() {
    Radius = rectTransform()->size().y / 2.0f * CanvasScale();
    Stick->rectTransform()->anchoredPosition(rectTransform()->anchoredPosition());
    StickFirstPos = Stick->position();
}

float CharacterMoveJoyStick::CanvasScale() const {
    return transform()->parent()->localScale().x;
}

void CharacterMoveJoyStick::Active(bool isActive) {
    SetActive(isActive);
    Stick->object()->SetActive(isActive);
    if (BackCircleStick) BackCircleStick->object()->SetActive(isActive);
    if (IsInit) EndDrag(false);
}

void CharacterMoveJoyStick::OnClickPointerDown() {
    if (!m_aniPlayer || m_aniPlayer->curState() == AproPlayer::PlayerState::FINISH) return;
    timePressStarted = Clock::realTime();
    IsLongPress = false;
    isPointerDown = true;
    m_isPressed = true;
}

void CharacterMoveJoyStick::DoubbleClick() {
    if (!m_aniPlayer || m_aniPlayer->AutoPlay()) return;
    // Real time, as a finger keeps it: a hit-stop slows the game to a tenth, which would make any two taps a pair.
    // From the first finger lifting to the second landing, as phones count it, so that how long the second tap rests
    // on the glass takes nothing from the pause between the two.
    if (timePressStarted < timerForDoubleClick) {
        timerForDoubleClick = 0.0f;  // a third tap begins a new pair
        // Once a floor, a double tap with no burst readied says what readies one.
        if (!m_aniPlayer->IsBurstReady() && !std::exchange(m_hasToldOfBurst, true)) {
            if (const Ref<BattleSystemMessage> feed = BattleSystemMessage::Instance_noneCreate()) {
                feed->ShowMessageApro(Localized(kBurstNotReady));
            }
        }
        return m_aniPlayer->BurstAttack();
    }
    timerForDoubleClick = Clock::realTime() + DoubleClickDelayTime;
}

void CharacterMoveJoyStick::BeginDrag() {
    if (!IsInit) return;
    ShowCompanionButtons(false);
    // From where the finger landed, not from where it was first seen to drag: the walk's dead zone and the flick's
    // length are the finger's whole travel.
    const PointerEvent& pointer = ui::CurrentPointer();
    vBeginPos = Vector3(m_isPressed ? pointer.pressPosition : pointer.position, 0.0f);
    BackCircleStick->position(OnScreen(vBeginPos));
    fEvadeTime = (m_isPressed ? timePressStarted : Clock::realTime()) + kFlickSeconds;
    m_isDragging = true;
}

void CharacterMoveJoyStick::Drag() {
    // The finger may have stayed down while the stick was hidden, which ended its drag.
    if (!m_isDragging) BeginDrag();
    Pull(ui::CurrentPointer().position);
}

void CharacterMoveJoyStick::Pull(Vector2 finger) {
    const StickPull pull(vBeginPos, finger);
    JoyVec = pull.direction;
    if (pull.distance > kDeadZone) MoveFlag = true;
    if (pull.distance > kFlickDistance) isEvade = true;
    Stick->position(OnScreen(vBeginPos) + pull.KnobOffset(Radius));
    if (JoyVec != math::kZero) rot = pull.Heading();
}

void CharacterMoveJoyStick::PointAlong(Vector2 from, Vector2 to) {
    if (from != to) rot = StickPull(Vector3(from, 0.0f), to).Heading();
}

void CharacterMoveJoyStick::DragEnd() {
    EndDrag(true);
}

void CharacterMoveJoyStick::EndDrag(bool isLifted) {
    if (!IsInit) return;
    // A quick flick may lift in the frame of its last move: the point where it lifted counts too.
    if (isLifted && m_isDragging) Pull(ui::CurrentPointer().position);
    if (isEvade && Clock::realTime() < fEvadeTime && !m_aniPlayer->AutoPlay()) m_aniPlayer->OnEvade();
    isEvade = false;
    m_isDragging = false;
    m_isPressed = false;
    rectStick->anchoredPosition({});
    rectStickBack->anchoredPosition(Vector2(StickFirstPos));
    MoveFlag = false;
    JoyVec = math::kZero;
    m_aiming.Release();
    ShowCompanionButtons(true);
}

void CharacterMoveJoyStick::LateUpdate() {
    float alpha = 1.0f;
    if (!m_isDragging) {
        alpha = kRestingAlpha;
        const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
        const Ref<Camera> camera = Camera::Main();
        if (run && camera && run->getApro() && run->getAisha()) {
            const Rect stick = rectStickBack->screenRect();
            const Ref<Transform> heroes[] = {run->getApro()->transform(), run->getAisha()->transform()};
            for (const Rect& hero : FigureBoxes(*camera, heroes)) {
                if (OverlapArea(stick, hero) > 0.0f) alpha = kOverHeroAlpha;
            }
        }
    }
    // The images' own colour, so that the stick adds nothing to what takes touches.
    const float step = kFadePerSecond * Clock::realDeltaTime();
    for (const Ref<Transform>& part : {BackCircleStick, Stick}) {
        const Ref<Image> image = part->GetComponent<Image>();
        if (!image) continue;
        Color color = image->color();
        color.a += std::clamp(alpha - color.a, -step, step);
        image->color(color);
    }
}

void CharacterMoveJoyStick::Nudge() {
    if (m_nudge.IsPlaying()) return;
    // A beat rather than a shake: it draws on no chance, so that the game stays the same for the same touches.
    m_nudge = tween::MakeSequence(this)
                  .Append(tween::Scale(BackCircleStick, 1.0f + kNudgeGrowth, kNudgeSeconds / 2.0f))
                  .Append(tween::Scale(BackCircleStick, 1.0f, kNudgeSeconds / 2.0f))
                  .SetLoops(kNudgeBeats);
}

void CharacterMoveJoyStick::TouchDragSkill() {
    m_aiming.Hold(StickPull::kAimingTimeScale);
    IsFirst = true;
}
