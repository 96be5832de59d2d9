/*
 * Brings the game into a known state for battle tests: the account first, then the arena scene,
 * then its monsters. Account changes go through the static UserData, and what needs frames to pass
 * runs them with Step.
 */
#include "support/arena_test.h"

#include "foundation/table/data_table_helper.h"
#include "platform/navigation/nav_agent.h"
#include "playtest/arena.h"

ArenaTest::ArenaTest() {
    arena::PrepareGame();
}

void ArenaTest::Enter() {
    UserData::HP(UserData::MaxHp());
    arena::Open([] { Step(); });
}

void ArenaTest::EnterCalm() {
    Enter();
    aisha()->StopAllRoutines();
    aisha()->pathFinder->ResetPath();
    // Far enough below zero that a small bonus does not bring the chance back.
    UserData::s_CRI = -1000;
    UserData::s_StunValue = -1000.0f;
}

Ref<Monster> ArenaTest::SpawnMonster(MonsterType type, const Vector3& position) {
    return arena::Spawn(type, position, [] { Step(); });
}

Ref<Monster> ArenaTest::SpawnDummy(const Vector3& position) {
    const Ref<Monster> dummy = SpawnMonster(MonsterType::Zombie, position);
    Fight(false);
    // Routines that start within these two frames are stopped with the rest, so the stop has to
    // come after them.
    Step(2);
    dummy->StopAllRoutines();
    dummy->MaxHP(dummy->HP = 100000.0f);
    return dummy;
}

void ArenaTest::Wear(uint32_t equipmentId) {
    // The item is worn out of the inventory, so it must be added first. The stats are set up last,
    // once it is on.
    UserData::AddEquiptem(equipmentId);
    UserData::Wear(UserData::GetInvenEquipItem(equipmentId));
    UserData::SetStatInit();
}

void ArenaTest::EquipBuff(eAISHABUFF buff, int level) {
    const auto id = static_cast<uint32_t>(buff);
    UserData::AddAishaBuff(id);
    UserData::TryGetAishaBuff(id)->Lv = level;
    UserData::EquipAishaBuff(id, true);
    UserData::SetAishaInit();
}

void ArenaTest::GrantPassive(eItemPassive passive) {
    UserData::AddItemPassive(DataTableHelper::GetItemPassiveBuff(static_cast<uint32_t>(passive)));
}

void ArenaTest::Warp(const Vector3& fighterPosition) {
    apro()->pathFinder->Warp(fighterPosition);
}

std::vector<float> ArenaTest::LossesUntil(Ref<Monster> monster, const std::function<bool()>& done) {
    std::vector<float> losses;
    float before = monster->HP;
    EXPECT_TRUE(StepUntil([&] {
        // HP of 100, 80, 80 and 50 gives losses of 20 and 30. The comparison comes before the
        // condition, so the last frame counts too. Several hits in one frame make one entry, and
        // healing makes a negative one.
        if (monster->HP != before) losses.push_back(std::exchange(before, monster->HP) - monster->HP);
        return done();
    })) << "the fighter is in "
        << EnumName(apro()->curState());
    return losses;
}
