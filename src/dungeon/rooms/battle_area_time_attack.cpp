/*
 * Runs two waves that share one size and one ring of spawn points. The companion's entry raises
 * the walls and spawns the first; its end invokes `BattleEvent`, through which the scene has to
 * reach `TimeAttackStart`. From then on `Reinforce` answers the manager's time attack callback
 * until `TimeAttackStop` removes it, and `EndBattle` opens the room.
 */
#include "dungeon/rooms/battle_area_time_attack.h"

#include "dungeon/objects/object_support.h"
#include "dungeon/rooms/battle_area_wall.h"
#include "dungeon/rooms/battle_room.h"
#include "foundation/common/utility.h"
#include "monsters/monster_manager.h"

using namespace objects;

void BattleAreaTimeAttack::Describe(Schema<BattleAreaTimeAttack>& schema) {
    schema.Optional("GenMaxCount", &BattleAreaTimeAttack::GenMaxCount);
    schema.Optional("GenMinCount", &BattleAreaTimeAttack::GenMinCount);
    schema.Required("areaWalls", &BattleAreaTimeAttack::areaWalls);
    schema.Required("trGen", &BattleAreaTimeAttack::trGen);
    schema.Optional("objGem", &BattleAreaTimeAttack::objGem);
    schema.Optional("BattleEvent", &BattleAreaTimeAttack::BattleEvent);
    schema.Command("TimeAttackStart", &BattleAreaTimeAttack::TimeAttackStart);
    schema.Command("TimeAttackStop", &BattleAreaTimeAttack::TimeAttackStop);
}

void BattleAreaTimeAttack::Validate() const {
    if (trGen.empty() || GenMinCount < 1) Reject("a room without monsters never opens");
    if (!BattleEvent) Reject("the room never opens unless BattleEvent leads to TimeAttackStart");
}

void BattleAreaTimeAttack::Start() {
    WhenLevelReady(Bind(this, [this] { SetAllActive(objGem, true); }));
    battle_room::Lower(areaWalls);
    GenMaxIndex = static_cast<int>(trGen.size());
}

void BattleAreaTimeAttack::OnTriggerEnter(Ref<Collider> other) {
    if (!IsAisha(other)) return;
    // With the box off, the companion cannot set off the first wave again by walking back through
    // it.
    if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) box->enabled(false);
    // The upper bound is exclusive: 4 and 6 give four or five monsters. The second wave starts
    // with the same number.
    m_MaxGenCount = Utility::RandValue(GenMinCount, GenMaxCount);
    battle_room::Raise(areaWalls);

    // These spawns begin the battle by themselves.
    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    for (int i = 0; i < m_MaxGenCount; ++i) monsters->GenMonsterType(NextSpawnPoint(), MonsterGrade::eNORMAL, false);
    // The event is taken out of the field before it is invoked, so it can fire just once.
    monsters->eventBattleEnd = Bind(this, [this] { std::exchange(BattleEvent, {}).Invoke(); });
}

Vector3 BattleAreaTimeAttack::NextSpawnPoint() {
    // The index wraps round and is kept between waves. With three points, a first wave of five
    // uses 0, 1, 2, 0, 1, and the second begins at 2. `Validate` rejects an empty `trGen`, on
    // which `at` would throw.
    if (GenCurndex >= GenMaxIndex) GenCurndex = 0;
    return trGen.at(GenCurndex++)->position();
}

void BattleAreaTimeAttack::TimeAttackStart() {
    CommonDefine::ChageState(CommonDefine::GameSate::Battle);
    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    monsters->IsBattle = true;
    for (int i = 0; i < m_MaxGenCount; ++i) monsters->GenTimeAttack(NextSpawnPoint(), MonsterGrade::eNORMAL);
    monsters->eventBattleTimeAttack = Bind(this, &BattleAreaTimeAttack::Reinforce);
    // Replaces the handler of the first wave, so the next end of battle opens the room instead of
    // invoking `BattleEvent`.
    monsters->eventBattleEnd = Bind(this, &BattleAreaTimeAttack::EndBattle);
}

void BattleAreaTimeAttack::Reinforce() {
    MonsterManager::Instance()->GenTimeAttack(NextSpawnPoint(), MonsterGrade::eNORMAL);
    ++m_MaxGenCount;
}

void BattleAreaTimeAttack::TimeAttackStop() {
    Callback<>& onKill = MonsterManager::Instance()->eventBattleTimeAttack;
    // The manager has a single slot for this callback. It is cleared just when this room holds it,
    // so that a handler set by another owner survives.
    if (onKill.owner() == this) onKill = nullptr;
}

void BattleAreaTimeAttack::EndBattle() {
    // Also covers a battle that ends before the scene has called for the stop; otherwise
    // `Reinforce` would stay bound after the room is open.
    TimeAttackStop();
    // The manager leaves the state alone after such a wave, and the battle music would play on.
    CommonDefine::ChageState(CommonDefine::GameSate::Doungen);
    Aisha()->ChangeState(AishaFSM::StateType::eCHASE);
    battle_room::Lower(areaWalls);
    battle_room::PayFullHpGold();
}
