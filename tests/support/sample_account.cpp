/*
 * Fills an `AccountData` by hand with fixed values and returns it. The order matters where one
 * entry is built from another: the inventory comes before the weapon taken from it.
 */
#include "support/sample_account.h"

#include "foundation/table/data_table_helper.h"

AccountData SampleAccount() {
    AccountData account;
    account.Diamond = 12;
    account.Gold = 3456;
    account.Lv = 7;
    account.Exp = 20.5f;
    account.HP = -5.0f;
    account.SelectChapter = 2;
    account.SceneState = 0;
    account.curTutoEvent = StoryTutoEvent::FirstBattle;
    account.aproStat = {2, 3, 4, 5};
    account.aishaStat = {3, 2, 1};

    // The items are looked up in the data table, which is why it has to be loaded first.
    for (const uint32_t id : {2, 26}) account.UpdateInven(DataTableHelper::GetEquipItem(id));
    // Needs the loop above, as the list must have a first item to equip.
    account.EquipWeapon = account.listEquipItem[0];
    account.EquipWeapon->IsEquip = true;
    account.EquipWeapon->Enchant = 3;

    account.dicStageData[1] = {{true, StageData::StageType::Battle},
                               {false, StageData::StageType::Boss},
                               {false, StageData::StageType::Battle},
                               {false, StageData::StageType::Battle},
                               {false, StageData::StageType::Boss}};
    account.dicMakeData = {{9, 1}, {1, 30}};
    account.dicCurse[2] = {1, 2, 0};
    account.AddAishaBuff(11);
    account.dicPassive[2] = 4;
    (*account.dicActiveSkill)[1] = 2;
    // `emplace` creates the dictionary before its first entry goes in; those reached through `*`
    // must already exist in a new account.
    account.dicQuest.emplace()[1] = 3;
    account.dicQuestCount.emplace()[eQuestCount::Death] = 6;
    (*account.dicLibray)[1] = 1;
    ((*account.dicBattleStageData)[0] = std::make_shared<BattleStageData>(4))->AddReward(1);
    return account;
}
