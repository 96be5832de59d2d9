#pragma once

#include <vector>

#include "foundation/common/enums.h"
#include "platform/engine.h"

class BoxCollider;

/// Waves without end, with a piece of equipment after each. The walls come down while the reward lies there, and the
/// next wave comes only while the fighter stays in the arena, so that he can end the waves by walking out.
class EventInfinityTrigger : public Component {
public:
    static void Describe(Schema<EventInfinityTrigger>& schema);

    /// Starts the next wave.
    void Event_MonsterGen();

private:
    /// Of the monster on the first spot.
    MonsterGrade LeaderGrade() const;
    Routine INextBattle();
    bool HoldsFighter() const;

    Ref<Transform> ItemGenPos;
    std::vector<Ref<SceneObject>> objBattleWall;
    std::vector<Ref<Transform>> m_TrGenPos;
    int m_WaveCount = 0;
    Ref<SceneObject> objItem;
    Ref<BoxCollider> area;  // the arena; the box on its own object when unset
};
