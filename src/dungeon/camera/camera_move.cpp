/*
 * Places the game camera whenever a follow step is asked for: the bound-box view sets it directly
 * within a collider's bounds, while the other views ease it toward the target plus offsets.
 * Choosing a view copies a preset into those offsets, and later steps read them. When the target
 * is not the fighter, the heroes are projected onto the screen and the camera is shifted along the
 * floor until they stand clear of given areas. Shaking adds offsets on top, which following then
 * pulls back. `Awake` must run before any view is set, since it fetches the transform.
 */
#include "dungeon/camera/camera_move.h"

#include "dungeon/camera/camera_helpers.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/common/figure_on_screen.h"
#include "foundation/device/local_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace {

using DataType = LocalData::DataType;

// Applied only once a box has to move: a box that is nearer than this without overlapping counts
// as clear.
constexpr float kClearance = 48.0f;  // pixels between a hero's box and an area kept clear
constexpr int kClearingSteps = 3;    // the screen is not flat in the floor's terms: each step comes nearer

/// The least move of `box` on the screen, along one axis, that takes it out of every one of `areas` and keeps it on
/// the screen; else the one of those moves that leaves least of it under them. None where it is clear.
Vector2 OutOf(const Rect& box, const std::vector<Rect>& areas) {
    const auto under = [&](Vector2 push) {
        float covered = 0.0f;
        for (const Rect& area : areas) covered += OverlapArea({box.min + push, box.max + push}, area);
        return covered;
    };
    // An empty `areas` also ends here, so `pushes` has at least four entries by the time the last
    // line dereferences its minimum.
    if (under(Vector2(0.0f)) == 0.0f) return Vector2(0.0f);
    const auto onScreen = [&](Vector2 push) {
        return box.min.x + push.x >= 0.0f && box.max.x + push.x <= kScreenWidth && box.min.y + push.y >= 0.0f &&
               box.max.y + push.y <= kScreenHeight;
    };
    std::vector<Vector2> pushes;
    // Each area offers four ways out, two along each axis. For a box from x 100 to 300 and an area
    // from x 250 to 400, the sideways pushes are 250 - 48 - 300 = -98 and 400 + 48 - 100 = 348.
    for (const Rect& area : areas) {
        pushes.emplace_back(area.min.x - kClearance - box.max.x, 0.0f);
        pushes.emplace_back(area.max.x + kClearance - box.min.x, 0.0f);
        pushes.emplace_back(0.0f, area.min.y - kClearance - box.max.y);
        pushes.emplace_back(0.0f, area.max.y + kClearance - box.min.y);
    }
    std::optional<Vector2> best;
    for (const Vector2& push : pushes) {
        // A push out of one area can land under another, so every candidate is tested against all
        // of them. Of those left the shortest wins, and the earlier one on a tie.
        if (!onScreen(push) || under(push) > 0.0f) continue;
        if (!best || glm::length(push) < glm::length(*best)) best = push;
    }
    if (best) return *best;
    // Here cover alone decides, and the screen's edges are no longer considered.
    return *std::min_element(pushes.begin(), pushes.end(), [&](Vector2 a, Vector2 b) { return under(a) < under(b); });
}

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
    // A collider assigned in the scene selects the bound-box view from the outset; `SetBound`
    // later on only changes the limits.
    eCameraView = boxCol ? CameraView::BoundBoxView : CameraView::Normal;
}

void CameraMove::Start() {
    const Ref<LocalData> settings = LocalData::Instance();
    // The setter stores what it is given, so the loaded value, or the default, is written straight
    // back.
    SetRenderScale(settings->LoadFloat(DataType::RenderScale, RenderPipeline::kDefaultRenderScale));
    // Bloom and fog are stored the other way round: 0 means on.
    SetBloom(settings->LoadInt(DataType::Bloom) == 0);
    SetFog(settings->LoadInt(DataType::Fog) == 0);
    halfHeight = m_camera->orthographicSize();
    // Half the visible width follows from the screen's shape: with a half height of 10 on a screen
    // twice as tall as it is wide, it is 5. Both halves are zero until `Start` has run, and
    // `FollowInBox` needs them to keep the view's edges inside the box.
    halfWidth = halfHeight * kScreenWidth / kScreenHeight;
    if (boxCol) SetBound(boxCol);
}

void CameraMove::OnEnable() {
    // The handler is bound to this component, and `OnDisable` names the same owner to remove it
    // from both events.
    const auto clear = Bind(this, [this](auto...) { renderAsset->ClearScreen(Color::Black()); });
    renderAsset->beginCameraRendering.Subscribe(clear);
    m_camera->onPreCull.Subscribe(clear);
}

void CameraMove::OnDisable() {
    renderAsset->beginCameraRendering.Unsubscribe(this);
    // The camera component may already be gone when the object is torn down.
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
    // The corners are copied, so a collider that moves or grows afterwards has no effect until
    // this is called again.
    minBound = col->bounds().min;
    maxBound = col->bounds().max;
}

void CameraMove::Init(Ref<AproPlayer> player) {
    // A null player leaves the earlier target in place.
    if (player) Target = player->transform();
}

// The rotation jumps at once, while the position is left for the next follow steps to ease toward
// the new offsets. `RotX` is not touched here.
void CameraMove::Apply(const ViewPreset& preset, CameraView view) {
    X = preset.fX;
    Y = preset.fY;
    Z = preset.fZ;
    m_transform->eulerAngles(preset.vAngle);
    eCameraView = view;
}

void CameraMove::SetQuarterView() {
    Apply(cameraSettingQuarter, CameraView::Normal);
    // Makes the pitch just applied the goal as well, so `UpdateMove` finds nothing left to tilt.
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
    // Only the turn about the vertical axis is zeroed; pitch and roll stay as they were.
    m_transform->eulerAngles({curEeulerAngle.x, 0.0f, curEeulerAngle.z});
}

void CameraMove::UpdateMove() {
    if (!Target) return;
    if (eCameraView == CameraView::BoundBoxView) return FollowInBox();

    // `Y` is a fixed world height, so the target's own height does not matter. With the default
    // offsets, a target at x 10 and z 20 gives (13.5, 14, 13).
    Vector3 aim(Target->position().x - X, Y, Target->position().z - Z);
    // Added before the easing, so the camera glides clear of the areas instead of jumping.
    aim += CutInMove(aim);
    // The share covered grows with the frame's length: 0.02 s at a damping of 10 goes a fifth of
    // the way.
    m_transform->position(math::Slerp(m_transform->position(), aim, Clock::deltaTime() * moveDamping));
    // Rounding must not make a camera that stands at its pitch take one more step.
    if (eCameraView == CameraView::Normal && m_transform->eulerAngles().x < RotX - 1e-3f) {
        // The pitch only ever rises here. At 25 degrees a second, going from 60 to 70 takes 0.4 s.
        m_transform->Rotate({Clock::deltaTime() * rotDamping, 0.0f, 0.0f});
    }
}

void CameraMove::Reframe(const std::vector<Rect>& areas) {
    m_transform->position(m_transform->position() + ClearingMove(m_transform->position(), areas));
}

// Works by repeated estimate: find the first hero who is covered, turn the push on the screen into
// metres on the floor, add it to the move and look again. Without a run or a camera the move is
// zero.
Vector3 CameraMove::ClearingMove(const Vector3& from, const std::vector<Rect>& areas) const {
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    if (!run || !m_camera) return {};
    std::vector<Ref<Transform>> heroes;
    // The fighter goes first in the list and is therefore cleared before the other hero at each
    // step.
    if (run->getApro()) heroes.push_back(run->getApro()->transform());
    if (run->getAisha()) heroes.push_back(run->getAisha()->transform());
    Vector3 move{};
    for (int step = 0; step < kClearingSteps; ++step) {
        // A camera moved by so much shows a figure as it would show moved the other way.
        const Vector3 seen = m_transform->position() - from - move;
        for (const Ref<Transform>& hero : heroes) {
            if (!hero->object()->activeInHierarchy()) continue;
            const std::optional<FigureOnScreen> figure = FigureOf(*m_camera, *hero, seen);
            if (!figure) continue;
            const Vector2 push = OutOf(figure->box, areas);
            if (push == Vector2(0.0f)) continue;
            // How the feet move on the screen for a metre along the floor's two axes.
            const Vector3 feet = hero->position() + seen;
            const Vector2 at(m_camera->WorldToScreenPoint(feet));
            const Vector2 alongX = Vector2(m_camera->WorldToScreenPoint(feet + math::kRight)) - at;
            const Vector2 alongZ = Vector2(m_camera->WorldToScreenPoint(feet + math::kForward)) - at;
            const glm::mat2 perMetre(alongX, alongZ);
            // Where both floor axes fall on nearly the same line of the screen, the matrix has no
            // usable inverse, so this hero is passed over.
            if (std::abs(glm::determinant(perMetre)) < 1e-3f) continue;
            // If a metre along x shifts the feet by (100, 0) pixels and one along z by (0, 50), a
            // push of (200, 100) comes to 2 m on each axis.
            const Vector2 metres = glm::inverse(perMetre) * push;
            // The figure goes one way on the screen as the camera goes the other.
            move -= Vector3(metres.x, 0.0f, metres.y);
            // The move shifts every hero on the screen, so the next step measures all of them
            // afresh.
            break;
        }
    }
    return move;
}

void CameraMove::FollowInBox() {
    const Vector3 target = Target->position();
    const float setBack = 2.0f * cameraSetting.fZ;
    const float x = RaiseOrLower(target.x, minBound.x + halfWidth, maxBound.x - halfWidth);
    // The limits are set back by twice `fZ`. With `fZ` 5, a half height of 10 and a box from z 0
    // to 100, they are 0 and 80: a target at 50 gives 45, one at 2 gives 0 and one at 98 gives 80.
    const float z =
        RaiseOrLower(target.z - cameraSetting.fZ, minBound.z + halfHeight - setBack, maxBound.z - halfHeight - setBack);
    // The reverse of the normal view: a pitch steeper than the setting comes down to it, and a
    // flatter one is left alone.
    if (m_transform->eulerAngles().x > cameraSetting.RotX + 1e-3f)
        m_transform->Rotate({-Clock::deltaTime() * rotDamping, 0.0f, 0.0f});
    const Vector3 aim(x, cameraSetting.fY, z);
    // There is no easing here, and the cut-in move is added after the limits, so it may carry the
    // camera past them.
    m_transform->position(aim + CutInMove(aim));
}

Vector3 CameraMove::CutInMove(const Vector3& aim) const {
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    const bool cutIn = run && run->getApro() && Target != run->getApro()->transform();
    return cutIn && !m_keepOut.empty() ? ClearingMove(aim, m_keepOut) : Vector3{};
}

void CameraMove::UpdateOpening() {
    // Needs a target. Unlike the follow step, it measures `Y` from the target's height and leaves
    // `X` out.
    m_transform->position(Target->position() + Vector3(0.0f, Y, -Z));
}

void CameraMove::Shake(float duration, float amount) {
    if (isShake) return;
    fduration = duration;
    famount = amount;
    StartRoutine(ShakeCoroutine(), "ShakeCoroutine");
}

// `fduration` is itself the countdown, which is why `Shake` must not overwrite it midway. The cap
// on the time scale keeps a game running faster than normal from shaking harder.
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
    // Fits this component's own camera, where `SetResolution` fits whichever camera is the main
    // one.
    m_camera->rect(CameraFix::Letterbox(kScreenWidth, kScreenHeight));
}

void CameraMove::OnReset() {
    m_camera->rect({{0.0f, 0.0f}, {1.0f, 1.0f}});
}
