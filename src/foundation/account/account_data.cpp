/*
 * Changes the account in memory: buffs, inventory, goods, wave progress and the end of a run.
 * Buffs and items are held by shared pointers, so a change made through one holder is seen by the
 * others.
 */
#include "foundation/account/account_data.h"

#include <algorithm>

#include "foundation/common/dictionaries.h"
#include "foundation/table/data_table_helper.h"

void BattleStageData::UpdateStage(int index) {
    StageClearNum = std::max(StageClearNum, index);
}

bool BattleStageData::IsReward(uint32_t id) const {
    return std::find(listReward.begin(), listReward.end(), id) != listReward.end();
}

void AccountData::AddAishaBuff(uint32_t id) {
    if (dicAishaBuff.contains(id)) return;
    const AishaBuffEntity& row = DataTableHelper::GetAishaBuff(id);
    // Value and cost are copied from the row, so the owned buff keeps these numbers by itself and
    // only its level grows.
    dicAishaBuff.emplace(id, std::make_shared<AishaBuff>(id, 1, row.Value, row.Cost, false));
}

void AccountData::EnchantAishaBuff(uint32_t id) {
    if (const auto buff = TryGetAishaBuff(id)) ++buff->Lv;
}

std::shared_ptr<AishaBuff> AccountData::TryGetAishaBuff(uint32_t id) const {
    return ValueOrDefault(dicAishaBuff, id);
}

void AccountData::UpdateInven(const EquipEntity& row) {
    listEquipItem.push_back(std::make_shared<ItemInfo>(row));
}

void AccountData::UpdateMakeItem(uint32_t id, int count) {
    dicMakeData[id] += count;
}

void AccountData::Clear() {
    using CommonDefine::SceneType::Opening, CommonDefine::SceneType::Town;
    DeBuffClear();
    // Only an account still at its first story step returns to the opening; any later step leads
    // to the town.
    SceneState = static_cast<int>(curTutoEvent == StoryTutoEvent::FirstStart ? Opening : Town);
}

void AccountData::DeBuffClear() {
    Poison = Bleeding = HoldEvade = AttackDown = 0;
}
