#pragma once

#include "platform/engine.h"

/// Shuts the heroes into a battle room: rises out of the floor, then closes the way for path finding.
class BattleAreaWall : public Component {
public:
    static void Describe(Schema<BattleAreaWall>& schema);

    void Active();
    /// Ends by switching this component's own object off.
    void Hide();

private:
    void Awake() override;

    Ref<SceneObject> objWall;
    Ref<SceneObject> objNaviBlcok;
    float fHidePos = 0.5f;  // world height of the lowered wall
    Tween m_travel;
};
