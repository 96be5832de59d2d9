#pragma once

#include <vector>

#include "foundation/common/enums.h"
#include "platform/engine.h"

/// Waves without end, with a piece of equipment after each.
class EventInfinityTrigger : public Component {
public:
    static void Describe(Schema<EventInfinityTrigger>& schema);

    /// Starts the next wave.
    void Event_MonsterGen();

private:
    /// Of the monster on the first spot.
    MonsterGrade LeaderGrade() const;
    Routine INextBattle();

    Ref<Transform> ItemGenPos;
    std::vector<Ref<SceneObject>> objBattleWall;
    std::vector<Ref<Transform>> m_TrGenPos;
    int m_WaveCount = 0;
    Ref<SceneObject> objItem;
};
