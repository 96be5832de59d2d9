#include "dungeon/screen/custom_indicator.h"

#include "dungeon/run/in_game_manager.h"
#include "heroes/apro/apro_player.h"
#include "platform/indicator/indicator.h"

namespace {

constexpr float kMarkerHeight = 3.0f;  // metres above the exit's point
constexpr float kMarkerBob = 14.0f;    // pixels
constexpr float kMarkerBobPerSecond = 1.5f;

}  // namespace

void CustomIndicator::Describe(Schema<CustomIndicator>& schema) {
    schema.Required("indicator", &CustomIndicator::indicator);
    schema.Required("indicatorTreause", &CustomIndicator::indicatorTreause);
    schema.Optional("screenBoundOffset", &CustomIndicator::screenBoundOffset);
    schema.Optional("markerExit", &CustomIndicator::markerExit);
}

void CustomIndicator::Awake() {
    mainCamera = Camera::Main();
    screenCentre = Vector3(kScreenWidth, kScreenHeight, 0.0f) * 0.5f;
    screenBounds = screenCentre * screenBoundOffset;
}

void CustomIndicator::Start() {
    // The camera may have woken after the HUD.
    if (!mainCamera) mainCamera = Camera::Main();
    CommonDefine::eventGameState.Subscribe(Bind(this, &CustomIndicator::GameState));
    HideArrows();
}

void CustomIndicator::OnDisable() {
    CommonDefine::eventGameState.Unsubscribe(this);
}

void CustomIndicator::SetTarget(Ref<TargetMarker> marker) {
    objTarget = marker;
    Show(indicator);
}

void CustomIndicator::AddTarget(Ref<TargetMarker> marker) {
    objTreause = marker;
    if (!marker) return indicatorTreause->Show(false);
    Show(indicatorTreause);
}

void CustomIndicator::GameState(CommonDefine::GameSate eState) {
    if (eState == CommonDefine::GameSate::None) return;
    if (eState != CommonDefine::GameSate::Doungen) return HideArrows();
    if (objTarget) Show(indicator);
    if (objTreause) Show(indicatorTreause);
}

void CustomIndicator::Show(Ref<IndicatorArrow> arrow) {
    arrow->Show(true);
    IsVisible = true;
}

void CustomIndicator::HideArrows() {
    indicator->Show(false);
    if (markerExit) markerExit->Show(false);
    indicatorTreause->Show(false);
    IsVisible = false;
}

void CustomIndicator::LateUpdate() {
    if (!IsVisible) return;
    SoloIndicator();
    AllIndicator();
}

Vector3 CustomIndicator::WayTowards(const Vector3& goal, WayAim& way) const {
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    if (!run || !run->m_Player) return goal;
    // Along the walkable way rather than straight at the goal, which would point through fences and walls: at the
    // next corner of the way, so that the arrow says which way to walk now, round a fence as well.
    return way.Next(run->m_Player->_position(), goal);
}

bool CustomIndicator::InSight(const Vector3& world) const {
    // Inside the frame that the arrows keep to, not only on the glass: a goal in the band along the edge lies under
    // the bars at the top, and a player who does not see it there is left with no arrow at all.
    return indicator::IsWithin(indicator::ScreenPosition(mainCamera, world), screenCentre, screenBounds);
}

void CustomIndicator::Point(Ref<IndicatorArrow> arrow, Ref<TargetMarker> target, WayAim& way) const {
    if (!target) return;
    const Vector3 goal = target->transform()->position();
    const bool needed = target->needsArrow && !InSight(goal);
    arrow->Show(needed);
    if (!needed) return;
    Vector3 point = indicator::ScreenPosition(mainCamera, WayTowards(goal, way));
    // From where the fighter stands, which need not be the middle of the screen.
    if (const Ref<InGameManager> run = InGameManager::Instance_noneCreate(); run && run->m_Player && point.z > 0.0f) {
        const Vector3 fighter = indicator::ScreenPosition(mainCamera, run->m_Player->_position());
        if (fighter.z > 0.0f) point = Vector3(Vector2(screenCentre) + Vector2(point) - Vector2(fighter), point.z);
    }
    const indicator::ArrowPlacement placement = indicator::PlaceArrow(point, screenCentre, screenBounds);
    arrow->Turn(glm::degrees(placement.angle));
    arrow->Tint(target->color);
    arrow->Place(placement.position);
}

void CustomIndicator::MarkInSight() const {
    if (!markerExit) return;
    const bool shown = objTarget && objTarget->needsArrow && InSight(objTarget->transform()->position());
    markerExit->Show(shown);
    if (!shown) return;
    const Vector3 over =
        indicator::ScreenPosition(mainCamera, objTarget->transform()->position() + math::kUp * kMarkerHeight);
    const float bob = kMarkerBob * math::Sin(Clock::time() * kMarkerBobPerSecond * 2.0f * math::kPi);
    markerExit->Turn(180.0f);
    markerExit->Tint(objTarget->color);
    // Kept under the bars at the top, where an exit at the frame's far edge would put it.
    const float top = screenCentre.y + screenBounds.y;
    markerExit->Place({over.x, std::min(over.y + bob, top), 0.0f});
}
