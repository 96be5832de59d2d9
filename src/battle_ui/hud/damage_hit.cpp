/*
 * Plays the full-screen flashes and floats damage numbers up from points in the world. The numbers
 * wait in a queue filled in Start: ShowDamageText takes one, places it, shows it and gives it its
 * text, its own Update lifts and then fades it, and its callback hides it and queues it again.
 */
#include "battle_ui/hud/damage_hit.h"

#include "battle_ui/popup/ui_helpers.h"
#include "foundation/common/utility.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"

namespace {

constexpr int kNumbers = 10;
constexpr float kRisePixels = 50.0f;
constexpr float kMostRisePerFrame = 5.0f;
constexpr float kFadePerFrame = 0.05f;
constexpr Color kCritical{1.0f, 0.0f, 0.0f};
constexpr Color kNormal{1.0f, 0.92157f, 0.015686f};

void PlayUnlessPlaying(Ref<ClipPlayer> player) {
    if (!player->isPlaying()) player->PlayDefault();
}

}  // namespace

void DamageText::Describe(Schema<DamageText>& schema) {
    schema.Required("damageText", &DamageText::damageText);
    schema.Optional("speed", &DamageText::speed);
}

void DamageText::SetData(std::string_view damage, bool isCritical) {
    moveTime = kRisePixels;
    m_color = isCritical ? kCritical : kNormal;
    damageText->color(m_color);
    damageText->text(damage);
}

void DamageText::Update() {
    const float step = Clock::deltaTime() * speed;
    if (moveTime > 0.0f) {
        // The distance left falls by the full step, but the move is capped at 5 pixels a frame, so
        // slow frames shorten the rise: at speed 300, 60 frames a second give about 50 pixels and
        // 30 give about 25.
        moveTime -= step;
        transform()->Translate(math::kUp * std::min(step, kMostRisePerFrame), Space::World);
    } else if (m_color.a > 0.0f && step > 0.0f) {
        // The fade goes by frames, about 20 from full alpha, and stands still while the clock
        // does. At zero alpha this branch closes, so the callback comes once for each SetData.
        m_color.a -= kFadePerFrame;
        damageText->color(m_color);
        if (m_color.a <= 0.0f) Utility::SafeInvoke(eventCallback);
    }
}

void DamageHit::Describe(Schema<DamageHit>& schema) {
    schema.Required("ImageHit", &DamageHit::ImageHit);
    schema.Required("aniHit", &DamageHit::aniHit);
    schema.Required("aniFinish", &DamageHit::aniFinish);
    schema.Required("aniCritical", &DamageHit::aniCritical);
    schema.Required("damagetext", &DamageHit::damagetext);
    schema.Optional("canvas", &DamageHit::canvas);
    schema.Optional("m_camera", &DamageHit::m_camera);
}

void DamageHit::Start() {
    if (!m_camera) m_camera = Camera::Main();
    for (int i = 0; i < kNumbers; ++i) queueDamageText.push(Instantiate(damagetext, {.parent = transform()}));
}

void DamageHit::ShowHitImage(const Color& clolr_) {
    ImageHit->color(clolr_);
    PlayUnlessPlaying(aniHit);
}

void DamageHit::ShowCriticalImage() {
    PlayUnlessPlaying(aniCritical);
}

void DamageHit::ShowFinishImage() {
    PlayUnlessPlaying(aniFinish);
}

void DamageHit::ShowDamageText(float damageText, const Vector3& pos, bool isCritical) {
    ShowDamageText(fmt::format("{}", damageText), pos, isCritical);
}

void DamageHit::ShowDamageText(std::string_view damageText, const Vector3& pos, bool isCritical) {
    // While all the numbers are in use, a further one is dropped.
    if (queueDamageText.empty()) return;
    const Ref<DamageText> number = queueDamageText.front();
    queueDamageText.pop();
    number->transform()->position({Vector2(m_camera->WorldToScreenPoint(pos)), 0.0f});
    Show(number, true);
    number->eventCallback = Bind(this, [this, number] {
        Show(number, false);
        queueDamageText.push(number);
    });
    // A reused number comes back faded out; this restores its colour and its rise.
    number->SetData(damageText, isCritical);
}
