/*
 * Stages an elite ambush in two steps. The summoning commands all lead to Summon, which places one
 * held elite per point and raises the walls. Event_BattleStart lets them loose and arranges what
 * follows the victory. Both steps work on the MonsterManager's list of active monsters, so the
 * summoning has to come first.
 */
#include "dungeon/events/event_elite_trigger.h"

#include "dungeon/rooms/battle_area_wall.h"
#include "dungeon/rooms/battle_room.h"
#include "foundation/common/common_define.h"
#include "monsters/common/common_fsm.h"
#include "monsters/monster_manager.h"

void EventEliteTrigger::Describe(Schema<EventEliteTrigger>& schema) {
    schema.Optional("objBattleWall", &EventEliteTrigger::objBattleWall);
    schema.Required("m_TrGenPos", &EventEliteTrigger::m_TrGenPos);
    schema.Optional("SubEvent", &EventEliteTrigger::SubEvent);
    schema.Command("Event_EliteGhoulGen", &EventEliteTrigger::Event_EliteGhoulGen);
    schema.Command("Event_EliteZombieGen", &EventEliteTrigger::Event_EliteZombieGen);
    schema.Command("Event_EliteSkeletonGen", &EventEliteTrigger::Event_EliteSkeletonGen);
    schema.Command("Event_EliteDemononGen", &EventEliteTrigger::Event_EliteDemononGen);
    schema.Command("Event_BattleStart", &EventEliteTrigger::Event_BattleStart);
    schema.Command("Even_BattleClear", &EventEliteTrigger::Even_BattleClear);
}

void EventEliteTrigger::Summon() {
    CommonDefine::ChageState(CommonDefine::GameSate::Boss);
    for (const Ref<Transform>& point : m_TrGenPos) {
        const Ref<CommonFSM> elite = MonsterManager::Instance()->CreateMon_Common(point, MonsterGrade::eELITE);
        elite->ChageFSM(COMMON_STATE::READY);
        // The story flag holds the elite until Event_BattleStart clears it.
        elite->SetStoryEvent(true);
    }
    battle_room::Raise(objBattleWall);
}

void EventEliteTrigger::Event_BattleStart() {
    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    monsters->IsBattle = true;
    // Goes through the manager's whole list, not just the elites summoned here, so another held
    // monster in it is released too.
    for (const Ref<Monster>& monster : monsters->m_ActiveMonster) monster->SetStoryEvent(false);
    // The walls are looked up when the battle ends, and SubEvent runs before they come down.
    monsters->eventBattleEnd = Bind(this, [this] {
        SubEvent.Invoke();
        battle_room::Lower(objBattleWall);
    });
}

void EventEliteTrigger::Even_BattleClear() {
    MonsterManager::Instance()->ClearBattle();
}
