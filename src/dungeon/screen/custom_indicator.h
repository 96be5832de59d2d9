#pragma once

#include "dungeon/screen/way_aim.h"
#include "foundation/common/common_define.h"
#include "platform/engine.h"

class Camera;
class IndicatorArrow;
class TargetMarker;

/// Keeps two arrows at the screen's edge, for the exit and for a chest, while those are out of sight. While the exit is
/// in sight a marker stands over it instead, since walls and trees in front of it can hide it all the same.
class CustomIndicator : public Component {
public:
    static void Describe(Schema<CustomIndicator>& schema);

    /// The exit.
    void SetTarget(Ref<TargetMarker> marker);
    /// The chest; an empty marker takes its arrow away.
    void AddTarget(Ref<TargetMarker> marker);
    void GameState(CommonDefine::GameSate eState);

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SoloIndicator() {
        Point(indicator, objTarget, m_exitWay);
        MarkInSight();
    }
    void AllIndicator() { Point(indicatorTreause, objTreause, m_treasureWay); }
    void Point(Ref<IndicatorArrow> arrow, Ref<TargetMarker> target, WayAim& way) const;
    void MarkInSight() const;
    Vector3 WayTowards(const Vector3& goal, WayAim& way) const;
    bool InSight(const Vector3& world) const;
    void Show(Ref<IndicatorArrow> arrow);
    void HideArrows();

    Ref<Camera> mainCamera;
    Vector3 screenCentre;
    Vector3 screenBounds;
    Ref<TargetMarker> objTarget;
    Ref<TargetMarker> objTreause;
    Ref<IndicatorArrow> indicator;
    Ref<IndicatorArrow> indicatorTreause;
    Ref<IndicatorArrow> markerExit;  // over the exit while its arrow is away
    float screenBoundOffset = 0.9f;  // the share of the half screen inside which the arrows stay
    bool IsVisible = false;
    WayAim m_exitWay;
    WayAim m_treasureWay;
};
