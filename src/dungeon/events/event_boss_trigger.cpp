/*
 * Runs a boss fight as separate commands that the story fires in order. BossGen changes the game
 * state, closes the optional wall and starts the boss's entrance; BossBattleStart then releases
 * him, and his defeat raises SubEvent. The MonsterManager holds the state that the two share.
 * BossClear, on the portal, ends the scene by resetting the companion's distance and deactivating
 * both heroes.
 */
#include "dungeon/events/event_boss_trigger.h"

#include "dungeon/objects/object_support.h"
#include "dungeon/rooms/battle_area_wall.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/particles/particle_system.h"

using namespace objects;

void EventBossTrigger::Describe(Schema<EventBossTrigger>& schema) {
    schema.Inherit<Trigger>();
    schema.Required("eBossType", &EventBossTrigger::eBossType);
    schema.Required("TrGenPos", &EventBossTrigger::TrGenPos);
    schema.Optional("battleWall", &EventBossTrigger::battleWall);
    schema.Optional("objStageClear", &EventBossTrigger::objStageClear);
    schema.Optional("SubEvent", &EventBossTrigger::SubEvent);
    schema.Command("BossGen", &EventBossTrigger::BossGen);
    schema.Command("BossBattleStart", &EventBossTrigger::BossBattleStart);
    schema.Command("BossStoryFx_Shock", &EventBossTrigger::BossStoryFx_Shock);
    schema.Command("ActiveClearRune", &EventBossTrigger::ActiveClearRune);
}

// Refuses a wrongly set type up front, before BossGen passes it to the entrance routine.
void EventBossTrigger::Validate() const {
    if (!MonsterManager::IsBoss(eBossType)) Reject("eBossType is not a boss");
}

void EventBossTrigger::BossGen(float) {
    CommonDefine::ChageState(CommonDefine::GameSate::Boss);
    if (battleWall) battleWall->Active();
    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    StartRoutine(
        monsters->IBossActive(TrGenPos->position(), eBossType, Bind(this, [] { Apro()->AishaDistanceInfinity(); })));
    // Set while the boss is still held, so the handler is in place before the fight can end.
    monsters->eventBattleEnd = Bind(this, [this] { SubEvent.Invoke(); });
}

void EventBossTrigger::BossBattleStart(float) {
    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    // BossGen's routine needs time to place him. Until then the list is empty, and front() below
    // would be undefined.
    if (monsters->m_ActiveMonster.empty()) Reject("the boss is released before he has appeared");
    monsters->IsBattle = true;
    monsters->m_ActiveMonster.front()->SetStoryEvent(false);
}

void EventClearTrigger::Describe(Schema<EventClearTrigger>& schema) {
    schema.Required("ParticlPortal", &EventClearTrigger::ParticlPortal);
    schema.Command("BossClear", &EventClearTrigger::BossClear);
}

void EventClearTrigger::Start() {
    ParticlPortal->Play();
}

void EventClearTrigger::BossClear(float) {
    // Takes back the unlimited distance that BossGen's callback gives the companion.
    Apro()->AishaDistanceDefault();
    Aisha()->InActive();
    Apro()->InActive();
}
