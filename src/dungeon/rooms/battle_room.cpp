/*
 * Gathers the wall, spawn, companion and reward steps of battle rooms as free functions. They keep
 * no state of their own and act through the managers' instances, which must therefore be ready
 * when they are called.
 */
#include "dungeon/rooms/battle_room.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/rooms/battle_area_wall.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/common/utility.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "monsters/monster_manager.h"

namespace battle_room {

constexpr int kFullHpGold = 30;

void Raise(const Walls& walls) {
    for (const Ref<BattleAreaWall>& wall : walls) {
        if (wall) wall->Active();
    }
}

void Lower(const Walls& walls) {
    for (const Ref<BattleAreaWall>& wall : walls) {
        if (wall) wall->Hide();
    }
}

void SpawnAtChildren(Ref<Transform> points, const std::vector<int>& gradeWeights) {
    for (int i = 0; i < points->childCount(); ++i) Spawn(points->GetChild(i)->position(), gradeWeights);
}

void Spawn(const Vector3& position, const std::vector<int>& gradeWeights) {
    // The drawn value is cast straight to `MonsterGrade`, so the weights must stand in the order
    // of that enum.
    const auto grade = static_cast<MonsterGrade>(Utility::Probability(gradeWeights));
    MonsterManager::Instance()->GenMonsterType(position, grade, false);
}

void LetCompanionFollow() {
    InGameManager::Instance()->m_Aisha->ChangeState(AishaFSM::StateType::eCHASE);
}

void PayFullHpGold() {
    // Both the buff and full health are needed. A `GoldUp` enchant of 5 makes the payment 35;
    // without one it is 30.
    if (!UserData::IsEquipAishaBuff(eAISHABUFF::MaxHpGold) || UserData::HP() < UserData::MaxHp()) return;
    UIGameManager::Instance()->AddGold(kFullHpGold + UserData::GetEnchant(eStatUp::GoldUp), false);
}

}  // namespace battle_room
