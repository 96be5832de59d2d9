/*
 * Clones one loaded turret to the spawn points, a second apart, and later sets the clones loose
 * together. Both set-up commands run `ICreate`, which fills `listObject`; `StartBattle` reads that
 * list, so it has to come after them. The end of the fight comes back through the monster
 * manager's `eventBattleEnd`, which leads to `EndBattle`.
 */
#include "dungeon/rooms/battle_area_shooting.h"

#include "dungeon/objects/object_support.h"
#include "dungeon/traps/trap_dispenser.h"
#include "monsters/monster_manager.h"

using namespace objects;

namespace {
constexpr float kShowSeconds = 1.0f;
}

void BattleAreaShooting::Describe(Schema<BattleAreaShooting>& schema) {
    schema.Required("m_TrMonGenPos", &BattleAreaShooting::m_TrMonGenPos);
    schema.Optional("m_TrapName", &BattleAreaShooting::m_TrapName);
    schema.Optional("battleBlock", &BattleAreaShooting::battleBlock);
    schema.Optional("evnetTrigger", &BattleAreaShooting::evnetTrigger);
    schema.Command("CreateMonster", &BattleAreaShooting::CreateMonster);
    schema.Command("CreateTrapMonster", &BattleAreaShooting::CreateTrapMonster);
    schema.Command("StartBattle", &BattleAreaShooting::StartBattle);
}

void BattleAreaShooting::Start() {
    SetAllActive(battleBlock, false);
}

void BattleAreaShooting::CreateMonster() {
    // `at` throws on an empty list, so this command needs one address although the schema leaves
    // the names optional.
    StartRoutine(ICreate(m_TrapName.at(0)));
}

void BattleAreaShooting::CreateTrapMonster() {
    StartRoutine(ICreateAndReport());
}

Routine BattleAreaShooting::ICreate(std::string address) {
    CommonDefine::ChageState(CommonDefine::GameSate::Battle);
    objTrap = co_await content::InstantiateAsync(address);
    // After a failed load the list gains nothing, but `ICreateAndReport` still goes on to raise
    // its event, and `StartBattle` copes with the empty list.
    if (!objTrap) co_return;
    // The loaded object is just the pattern and stays off, which is why the clones are switched on
    // one by one below.
    objTrap->SetActive(false);

    for (const Ref<Transform>& point : m_TrMonGenPos) {
        const Ref<SceneObject> turret = Instantiate(objTrap, {.position = point->position()});
        turret->SetActive(true);
        listObject.push_back(turret);
        MonsterManager::Instance()->GenTrapMonster(turret);
        Watch(point);
        Fx_Pool::Instance()->GetActiveEffect(Fx_Pool::EffectType::Fx_MonGen, point->position() + math::kUp);
        // The pause follows the last turret too. With three points, turrets appear at 0, 1 and 2
        // seconds after the load and the routine ends at 3; `ICreateAndReport` raises its event at
        // 4.
        co_await Wait::Seconds(kShowSeconds);
    }
}

Routine BattleAreaShooting::ICreateAndReport() {
    co_await ICreate(MonsterManager::strTrapAsset);
    WatchApro();
    co_await Wait::Seconds(kShowSeconds);
    evnetTrigger.Invoke();
}

void BattleAreaShooting::StartBattle() {
    // None may have loaded, and any may have been destroyed while it was held.
    std::erase_if(listObject, [](Ref<SceneObject> turret) { return !turret->activeSelf(); });
    // Leaves before the blocks go up and the manager is told of a battle, yet still raises
    // `evnetTrigger`, so the scene can go on.
    if (listObject.empty()) return EndBattle();

    SetAllActive(battleBlock, true);
    for (const Ref<SceneObject>& turret : listObject) turret->GetComponent<TrapDispenser>()->SetStoryEvent(false);
    MonsterManager::Instance()->IsBattle = true;
    MonsterManager::Instance()->eventBattleEnd = Bind(this, &BattleAreaShooting::EndBattle);
}

void BattleAreaShooting::EndBattle() {
    Destroy(objTrap);
    evnetTrigger.Invoke();
    SetAllActive(battleBlock, false);
    CommonDefine::ChageState(CommonDefine::GameSate::Doungen);
}
