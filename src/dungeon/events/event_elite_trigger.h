#pragma once

#include <vector>

#include "foundation/base/scene_component.h"

class BattleAreaWall;

/// An ambush: elites appear and stand still until the scene lets them loose.
class EventEliteTrigger : public SceneComponent {
public:
    static void Describe(Schema<EventEliteTrigger>& schema);

    // One operation: the chapter's templates decide which elite comes.
    void Event_EliteGhoulGen() { Summon(); }
    void Event_EliteZombieGen() { Summon(); }
    void Event_EliteSkeletonGen() { Summon(); }
    void Event_EliteDemononGen() { Summon(); }

    void Event_BattleStart();
    void Even_BattleClear();

private:
    void Summon();

    std::vector<Ref<BattleAreaWall>> objBattleWall;
    std::vector<Ref<Transform>> m_TrGenPos;
    SceneEvent SubEvent;  // when the ambush is beaten
};
