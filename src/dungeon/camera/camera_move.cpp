#include "dungeon/camera/camera_move.h"

#include "dungeon/camera/camera_helpers.h"
#include "foundation/device/local_data.h"
#include "heroes/apro/apro_player.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace {

using DataType = LocalData::DataType;

/// Unlike `std::clamp`, it takes a box that is too narrow: the lower bound is tested first.
float RaiseOrLower(float value, float lower, float upper) {
    return value < lower ? lower : std::min(value, upper);
}

}  // namespace

void CameraMove::CameraSetting::Describe(Schema<CameraSetting>& schema) {
    schema.Optional("fY", &CameraSetting::fY);
    schema.Optional("fZ", &CameraSetting::fZ);
    schema.Optional("RotX", &CameraSetting::RotX);
}

void CameraMove::ViewPreset::Describe(Schema<ViewPreset>& schema) {
    schema.Optional("fX", &ViewPreset::fX);
    schema.Optional("fY", &ViewPreset::fY);
    schema.Optional("fZ", &ViewPreset::fZ);
    schema.Optional("RotX", &ViewPreset::RotX);
    schema.Optional("vAngle", &ViewPreset::vAngle);
}

void CameraMove::Describe(Schema<CameraMove>& schema) {
    schema.Optional("Target", &CameraMove::Target);
    schema.Optional("MkGlow", &CameraMove::MkGlow);
    schema.Optional("X", &CameraMove::X);
    schema.Optional("Y", &CameraMove::Y);
    schema.Optional("Z", &CameraMove::Z);
    schema.Optional("RotX", &CameraMove::RotX);
    schema.Optional("moveDamping", &CameraMove::moveDamping);
    schema.Optional("rotDamping", &CameraMove::rotDamping);
    schema.Optional("cameraSetting", &CameraMove::cameraSetting);
    schema.Optional("cameraSettingQuarter", &CameraMove::cameraSettingQuarter);
    schema.Optional("cameraSettingFowrodSide", &CameraMove::cameraSettingFowrodSide);
    schema.Optional("cameraSettingSide", &CameraMove::cameraSettingSide);
    schema.Optional("cameraBottomForword", &CameraMove::cameraBottomForword);
    schema.Optional("cameraTopForward", &CameraMove::cameraTopForward);
    schema.Optional("boxCol", &CameraMove::boxCol);
    schema.Command("SetView", &CameraMove::SetView);
    schema.Command("SetQuarterView", &CameraMove::SetQuarterView);
    schema.Command("SetTopForword", &CameraMove::SetTopForword);
    schema.Command("SetSideRightView", &CameraMove::SetSideRightView);
    schema.Command("SetForwardView", &CameraMove::SetForwardView);
    schema.Command("SetBottomForward", &CameraMove::SetBottomForward);
}

// Here rather than in `Start`, because level pieces ask for a view from theirs.
void CameraMove::Awake() {
    m_transform = transform();
    m_camera = GetComponent<Camera>();
    renderAsset = RenderPipeline::Current();
    eCameraView = boxCol ? CameraView::BoundBoxView : CameraView::Normal;
}

void CameraMove::Start() {
    const Ref<LocalData> settings = LocalData::Instance();
    SetRenderScale(settings->LoadFloat(DataType::RenderScale, RenderPipeline::kDefaultRenderScale));
    SetBloom(settings->LoadInt(DataType::Bloom) == 0);
    SetFog(settings->LoadInt(DataType::Fog) == 0);
    halfHeight = m_camera->orthographicSize();
    halfWidth = halfHeight * kScreenWidth / kScreenHeight;
    if (boxCol) SetBound(boxCol);
}

void CameraMove::OnEnable() {
    const auto clear = Bind(this, [this](auto...) { renderAsset->ClearScreen(Color::Black()); });
    renderAsset->beginCameraRendering.Subscribe(clear);
    m_camera->onPreCull.Subscribe(clear);
}

void CameraMove::OnDisable() {
    renderAsset->beginCameraRendering.Unsubscribe(this);
    if (m_camera) m_camera->onPreCull.Unsubscribe(this);
}

void CameraMove::SetRenderScale(float Value) {
    LocalData::Instance()->SaveFloat(DataType::RenderScale, Value);
    renderAsset->renderScale(Value);
}

void CameraMove::SetBloom(bool isActive) {
    m_camera->postProcessing(isActive);
    if (MkGlow) MkGlow->SetActive(isActive);
}

void CameraMove::SetFog(bool isActive) {
    m_camera->depthTexture(isActive);
}

void CameraMove::SetBound(Ref<BoxCollider> col) {
    boxCol = col;
    minBound = col->bounds().min;
    maxBound = col->bounds().max;
}

void CameraMove::Init(Ref<AproPlayer> player) {
    if (player) Target = player->transform();
}

void CameraMove::Apply(const ViewPreset& preset, CameraView view) {
    X = preset.fX;
    Y = preset.fY;
    Z = preset.fZ;
    m_transform->eulerAngles(preset.vAngle);
    eCameraView = view;
}

void CameraMove::SetQuarterView() {
    Apply(cameraSettingQuarter, CameraView::Normal);
    RotX = cameraSettingQuarter.vAngle.x;
}

void CameraMove::SetView(CameraView view) {
    switch (view) {
        case CameraView::Normal: return SetQuarterView();
        case CameraView::BoundBoxView: return;
        case CameraView::TopForward: return SetTopForword();
        case CameraView::SideRight: return SetSideRightView();
        case CameraView::ForwardSide: return SetForwardView();
        case CameraView::BottomForward: return SetBottomForward();
    }
}

void CameraMove::SetTopForwardCamera() {
    eCameraView = CameraView::TopForward;
    curEeulerAngle = m_transform->eulerAngles();
    m_transform->eulerAngles({curEeulerAngle.x, 0.0f, curEeulerAngle.z});
}

void CameraMove::UpdateMove() {
    if (!Target) return;
    if (eCameraView == CameraView::BoundBoxView) return FollowInBox();

    const Vector3 aim(Target->position().x - X, Y, Target->position().z - Z);
    m_transform->position(math::Slerp(m_transform->position(), aim, Clock::deltaTime() * moveDamping));
    // Rounding must not make a camera that stands at its pitch take one more step.
    if (eCameraView == CameraView::Normal && m_transform->eulerAngles().x < RotX - 1e-3f) {
        m_transform->Rotate({Clock::deltaTime() * rotDamping, 0.0f, 0.0f});
    }
}

void CameraMove::FollowInBox() {
    const Vector3 target = Target->position();
    const float setBack = 2.0f * cameraSetting.fZ;
    const float x = RaiseOrLower(target.x, minBound.x + halfWidth, maxBound.x - halfWidth);
    const float z =
        RaiseOrLower(target.z - cameraSetting.fZ, minBound.z + halfHeight - setBack, maxBound.z - halfHeight - setBack);
    if (m_transform->eulerAngles().x > cameraSetting.RotX + 1e-3f)
        m_transform->Rotate({-Clock::deltaTime() * rotDamping, 0.0f, 0.0f});
    m_transform->position({x, cameraSetting.fY, z});
}

void CameraMove::UpdateOpening() {
    m_transform->position(Target->position() + Vector3(0.0f, Y, -Z));
}

void CameraMove::Shake(float duration, float amount) {
    if (isShake) return;
    fduration = duration;
    famount = amount;
    StartRoutine(ShakeCoroutine(), "ShakeCoroutine");
}

Routine CameraMove::ShakeCoroutine() {
    isShake = true;
    while (fduration > 0.0f) {
        // The offsets add up and only the follow step takes them back, so a slowed game shakes less and a frozen one
        // not at all.
        m_transform->localPosition(m_transform->localPosition() +
                                   Random().InsideUnitSphere() * famount * std::min(Clock::timeScale(), 1.0f));
        fduration -= Clock::deltaTime();
        co_await Wait::NextFrame();
    }
    isShake = false;
}

Vector3 CameraMove::getWorldScreenPos(const Vector3& pos) const {
    return m_camera->WorldToScreenPoint(pos);
}

Vector3 CameraMove::getWordToViewPoint(const Vector3& pos) const {
    return m_camera->WorldToViewportPoint(pos);
}

Vector3 CameraMove::getViewportToWorldPoint(const Vector3& pos) const {
    return m_camera->ViewportToWorldPoint(pos);
}

void CameraMove::SetResolution() {
    CameraFix::SetResolution();
}

void CameraMove::OnSetting() {
    m_camera->rect(CameraFix::Letterbox(kScreenWidth, kScreenHeight));
}

void CameraMove::OnReset() {
    m_camera->rect({{0.0f, 0.0f}, {1.0f, 1.0f}});
}
