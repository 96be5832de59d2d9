/*
 * Builds a family of rooms on one sequence: entry calls BattleStart, which raises the wall, spawns
 * through the subclass and registers BattleEnd for the last death. Subclasses wrap these steps and
 * must call the base version, which does the shared work. One kind sends its monsters at the
 * companion, one draws grades by stage, and two build on the latter with a visiting king or a walk
 * onwards.
 */
#include "dungeon/rooms/battle_area_bound.h"

#include "dungeon/rooms/battle_area_wall.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/base/yield_instruction_cache.h"
#include "foundation/profile/user_data.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/physics/collider.h"

namespace {

constexpr float kFullAggro = 100.0f;
constexpr float kKingWaitSeconds = 5.0f;

// Climbs faster than the table of the same name in battle_area.cpp: the third grade comes at stage
// 2 and the fourth at stage 4, against 3 and 7 there.
std::vector<int> GradeWeights(int stageIndex) {
    if (stageIndex <= 1) return {70, 30};
    if (stageIndex == 2) return {30, 80, 10};
    if (stageIndex == 3) return {10, 70, 30};
    return {5, 60, 40, 15};
}

}  // namespace

void SpawnPointRoom::Describe(Schema<SpawnPointRoom>& schema) {
    schema.Required("m_trMonGen", &SpawnPointRoom::m_trMonGen);
    schema.Optional("strTriggerTag", &SpawnPointRoom::strTriggerTag);
    schema.Optional("battleWall", &SpawnPointRoom::battleWall);
}

void SpawnPointRoom::OnTriggerEnter(Ref<Collider> other) {
    if (other->CompareTag(strTriggerTag)) BattleStart();
}

void SpawnPointRoom::BattleStart() {
    battle_room::Raise({battleWall});
    // Turning the collider off is what keeps the room from starting twice.
    GetComponent<BoxCollider>()->enabled(false);
    SpawnMonsters();
    // BattleEnd is virtual, so this one binding reaches the override of whichever room is running.
    MonsterManager::Instance()->eventBattleEnd = Bind(this, &SpawnPointRoom::BattleEnd);
}

void SpawnPointRoom::BattleEnd() {
    battle_room::Lower({battleWall});
}

void BattleAreaAisha::SpawnMonsters() {
    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    for (int i = 0; i < m_trMonGen->childCount(); ++i) {
        monsters->GenMonsterType(m_trMonGen->GetChild(i)->position(), MonsterGrade::eLOW, false);
    }
    // Goes over the manager's whole active list, so monsters still alive from elsewhere turn on
    // the companion as well.
    for (const Ref<Monster>& monster : monsters->m_ActiveMonster) monster->fAgroAishValue = kFullAggro;
}

void BattleAreaBound::Describe(Schema<BattleAreaBound>& schema) {
    schema.Inherit<SpawnPointRoom>();
    schema.Optional("battleWalls", &BattleAreaBound::battleWalls);
}

void BattleAreaBound::Start() {
    // The weights are fixed once here, and SpawnMonsters needs them ready before the companion
    // enters.
    randMons = GradeWeights(UserData::s_CurStageIndex);
}

void BattleAreaBound::BattleStart() {
    battle_room::Raise(battleWalls);
    SpawnPointRoom::BattleStart();
}

void BattleAreaBound::BattleEnd() {
    SpawnPointRoom::BattleEnd();
    battle_room::Lower(battleWalls);
}

void BattleAreaOrc::Describe(Schema<BattleAreaOrc>& schema) {
    schema.Inherit<BattleAreaBound>();
    schema.Required("trGenPos", &BattleAreaOrc::trGenPos);
    schema.Required("trRunAway", &BattleAreaOrc::trRunAway);
    schema.Optional("attackState", &BattleAreaOrc::attackState);
}

void BattleAreaOrc::BattleStart() {
    BattleAreaBound::BattleStart();
    // The king is not spawned but borrowed from the manager. He is placed before he is switched
    // on, so that he appears at his point. BattleEnd relies on bossKing and m_RunWay being set
    // here.
    bossKing = MonsterManager::Instance()->bossZombiKing;
    bossKing->_position(trGenPos->position());
    bossKing->_rotation(trGenPos->rotation());
    bossKing->SetActive(true);
    bossKing->m_RunWay = trRunAway;
    // The handle is kept so that BattleEnd can call off an attack still waiting out its five
    // seconds.
    m_attack = StartRoutine(AttackLater());
}

Routine BattleAreaOrc::AttackLater() {
    co_await YieldInstructionCache::WaitForSeconds(kKingWaitSeconds);
    bossKing->eState = attackState;
}

void BattleAreaOrc::BattleEnd() {
    // After a short battle he must not turn to attack in mid-flight.
    m_attack.Stop();
    BattleAreaBound::BattleEnd();
    bossKing->PlayMove();
}

void BattleAreaOrcTracking::Describe(Schema<BattleAreaOrcTracking>& schema) {
    schema.Inherit<BattleAreaBound>();
    schema.Optional("nextWayPoint", &BattleAreaOrcTracking::nextWayPoint);
    schema.Optional("eventFunc", &BattleAreaOrcTracking::eventFunc);
}

void BattleAreaOrcTracking::BattleEnd() {
    // The walls come down first, so the way is open before the event fires and the fighter sets
    // off.
    BattleAreaBound::BattleEnd();
    eventFunc.Invoke();
    InGameManager::Instance()->m_Player->SetAutoMoveTarget(nextWayPoint);
}
