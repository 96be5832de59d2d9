#include "heroes/effects/damage_mesh_text.h"

#include "foundation/common/utility.h"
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

}  // namespace

void DamageMeshText::Describe(Schema<DamageMeshText>& schema) {
    schema.Optional("DISAPPEAR_TIMER_MAX", &DamageMeshText::DISAPPEAR_TIMER_MAX);
}

void DamageMeshText::Validate() const {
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
    moveVector = Vector3{Utility::RandValue(-0.2f, 0.2f), Utility::RandValue(0.2f, 0.3f), 0.0f} * kLeapSpeed;
    moveVectorDown = kFallVelocity;
    SetActive(true);
}

void DamageMeshText::Update() {
    const float seconds = Clock::deltaTime();
    const bool rising = disappearTimer > kFallFromSeconds;
    Vector3& velocity = rising ? moveVector : moveVectorDown;
    _position(_position() + velocity * seconds);
    velocity -= velocity * (rising ? kRiseDrag : kFallDrag) * seconds;
    _localScale(_localScale() + (rising ? seconds : -kShrinkAndFade * seconds));
    if (!rising) {
        textColor.a -= kShrinkAndFade * seconds;
        Mesh()->color(textColor);
    }
    disappearTimer -= seconds;
    if (disappearTimer < 0.0f && textColor.a < 0.0f) OnHide();
}

void DamageMeshText::OnHide() {
    Fx_Pool::Instance()->AddDamageText(this);
    _localScale(math::kOne);
    SetActive(false);
}
