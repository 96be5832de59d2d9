#include "dungeon/screen/custom_indicator.h"

#include "dungeon/run/in_game_manager.h"
#include "heroes/apro/apro_player.h"
#include "platform/indicator/indicator.h"
#include "platform/navigation/navigation.h"

void CustomIndicator::Describe(Schema<CustomIndicator>& schema) {
    schema.Required("indicator", &CustomIndicator::indicator);
    schema.Required("indicatorTreause", &CustomIndicator::indicatorTreause);
    schema.Optional("screenBoundOffset", &CustomIndicator::screenBoundOffset);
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
    indicatorTreause->Show(false);
    IsVisible = false;
}

void CustomIndicator::LateUpdate() {
    if (!IsVisible) return;
    SoloIndicator();
    AllIndicator();
}

Vector3 CustomIndicator::WayTowards(const Vector3& goal) const {
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    if (!run || !run->m_Player) return goal;
    // Along the walkable way rather than straight at the goal, which would point through fences and walls: at the
    // first corner of the way that lies out of view.
    const NavPath way = navigation::FindPath(run->m_Player->_position(), goal);
    if (way.status == NavPath::Status::Invalid) return goal;
    for (const Vector3& corner : way.corners) {
        if (!indicator::IsVisible(indicator::ScreenPosition(mainCamera, corner))) return corner;
    }
    return goal;
}

void CustomIndicator::Point(Ref<IndicatorArrow> arrow, Ref<TargetMarker> target) const {
    if (!target) return;
    const Vector3 goal = target->transform()->position();
    const bool needed = target->needsArrow && !indicator::IsVisible(indicator::ScreenPosition(mainCamera, goal));
    arrow->Show(needed);
    if (!needed) return;
    const Vector3 point = indicator::ScreenPosition(mainCamera, WayTowards(goal));
    const indicator::ArrowPlacement placement = indicator::PlaceArrow(point, screenCentre, screenBounds);
    arrow->Turn(glm::degrees(placement.angle));
    arrow->Tint(target->color);
    arrow->Place(placement.position);
}
