/*
 * Checks the rules of the player's profile: combat values, equipment, goods, story chapters,
 * experience, the state of a single run and quest totals. The fixture puts small tables in place,
 * then loads them and creates a new account, in that order, because the account is built from the
 * tables. Tests change the account or call UserData and then read either the static values that it
 * derives or the stored record. Many derived values are not followed live: they change when
 * SetStatInit or SetAishaInit is called, so the order of the calls is part of what is tested.
 */
#include "foundation/profile/user_data.h"

#include "foundation/account/account_stream.h"
#include "foundation/profile/quest_data.h"
#include "foundation/table/data_table_helper.h"
#include "platform/services/services.h"
#include "support/game_test.h"

namespace {

/// Round numbers in place of the shipped balance, so that tuning it does not touch these tests.
class Profile : public GameTest {
protected:
    Profile() {
        AddContent("tables/equip.csv",
                   "ID,Equiptype,ATK,COMBO,DEF,CRI,HP,SHIELD,Enchant,ItemPassive\n"
                   "1,SWORD,150,3,,,,,1,15\n25,ARMOR,,,1000,,,2,,\n49,BOOTS,,,,,15,,,\n73,GLOVES,,,,3,5,,,\n"
                   "2,KATANA,50,4,,,,,,\n74,GLOVES,,,,3,5,,0,29\n");
        AddContent("tables/set_item.csv", "EquipSlot1,EquipSlot2,EquipSlot3,EquipSlot4,SetEffect\n1,25,49,74,1\n");
        AddContent("tables/status_shop.csv", "ID,Type,Value\n1,AtkUp,50\n2,DefUp,50\n3,HpUp,50\n4,ExpUp,5\n");
        AddContent("tables/item_passive.csv", "ID,Type,Value,Lv\n15,ATK_SWORDUP,100,1\n29,ATK_COMBO,0,1\n");
        AddContent("tables/level.csv", "ID,Exp,skillExp,StatPoint\n1,100,40,2\n2,200,80,3\n");
        AddContent("tables/aisha_stat.csv",
                   "Type,Value\nATK_UP,1\nATK_UP,50\nMGC_UP,1\nMGC_UP,20\nCRT_UP,1\nCRT_UP,-1\nCRT_UP,99\n");
        DataTableHelper::Init();
        UserData::Init();
    }

    // Reads the store and not the memory, so it shows what the game itself has saved. There must
    // be a record already.
    static AccountData Saved() { return account_stream::ReadText(*services::store().Get("accountData")); }

    // The buff goes straight into the account; SetAishaInit must follow for the derived values to
    // take it in.
    static void Buff(eAISHABUFF kind, int value = 1) {
        const auto id = static_cast<uint32_t>(kind);
        UserData::User().dicAishaBuff[id] = std::make_shared<AishaBuff>(id, 1, value, 1, true);
        UserData::SetAishaInit();
    }

    static void Passive(eItemPassive kind, int value) {
        UserData::AddItemPassive({.Type = kind, .Value = value, .Lv = 1});
    }
};

}  // namespace

TEST_F(Profile, CombatFormulas) {
    using enum eAISHABUFF;
    using U = UserData;
    // Each case changes a new account with arrange and then reads one number with value. In the
    // case of stamina, one is taken and nine are added, yet it ends at its limit of 5. In the
    // fallen case the HP is set to -5, and PlayerInit brings the player back with 1.
    const struct {
        const char* name;
        void (*arrange)();
        float (*value)();
        float expected;
    } cases[] = {
        {"plain attack", [] {}, U::AttackDamage, 20},
        {"stat buff", [] { Buff(StatUp), Passive(eItemPassive::ATK_UP, 10); }, U::AttackDamage, 46},
        {"full HP", [] { Buff(HpDefMaxAtkUp); }, U::AttackDamage, 22},
        {"hurt", [] { Buff(HpDefMaxAtkUp), Buff(Berserker), U::HP(40); }, U::AttackDamage, 20.5f},
        {"tired", [] { Buff(DefMinAtkUp); }, U::AttackDamage, 22},
        {"rested", [] { Buff(DefMinAtkUp), U::RefrhsHP(); }, U::AttackDamage, 20},
        {"gold", [] { Buff(GoldUpAtk), U::User().Gold = 39; }, U::AttackDamage, 20.1f},
        {"set attack", [] { U::AddSetItemEnchant(1); }, U::AttackDamage, 30},
        {"shown attack", [] { U::AddSetItemEnchant(1), Buff(DefMinAtkUp); }, U::Power, 300},
        {"defence", [] {}, U::Defence, 0.5f},
        {"raised defence", [] { U::AddSetItemEnchant(2), Buff(MaxDefUp, 10); }, U::DefenceUI, 1650},
        {"HP passive", [] { Passive(eItemPassive::MAXHP_UP, 20); }, U::MaxHp, 120},
        {"cursed HP", [] { U::AddSetItemEnchant(3), Buff(MaxHpUp, 2), U::AddCurseEffect(2); }, U::MaxHp, 72},
        {"HP cap", [] { U::HP(500); }, U::HP, 80},
        {"fallen", [] { U::HP(-5), U::PlayerInit(); }, U::HP, 1},
        {"stamina cap", [] { U::SubtractStamina(1), U::AddStamina(9); }, U::Stamina, 5},
        {"critical", [] { Buff(StatUp), Buff(CriticalUp, 4); }, U::Critical, 9.2f},
        {"critical cap", [] { U::User().aproStat.Dex = 500; }, U::Critical, 100},
        {"critical power", [] { Buff(CriDamageUp, 3); }, U::CriticalPower, 1.5f},
        {"speed", [] { Buff(MoveSpeed), Passive(eItemPassive::SPEED_UP, 2); }, U::Speed, 6.513f},
        {"shield time", [] { U::SetPassive(ePassive::ShieldHeal, 4), Passive(eItemPassive::SHIELD_RETIME, 6); },
         U::RecoveryShieldTime, 290},
        {"her hit", U::SetAishaInit, U::AishaDamage, 50},
        {"her critical hit", [] { U::User().aishaStat.Crt = 2, U::SetAishaInit(); }, U::AishaDamage, 30},
        {"her shown critical", [] { Buff(CriticalUp, 4); }, U::AishaStatAGI, 3},
    };
    for (const auto& each : cases) {
        // The record has to go before the restart, or Init would load the previous case's account
        // with its buffs and levels.
        services::store().Remove("accountData");
        Restart();
        DataTableHelper::Init();
        UserData::Init();
        each.arrange();
        EXPECT_NEAR(each.value(), each.expected, 1e-3) << each.name;
    }
}

TEST_F(Profile, EquipmentCountsAfterARefreshWithTheWeaponFirst) {
    UserData::AddEquiptem(74);
    UserData::AddEquiptem(74);
    UserData::SetStatInit();
    // Four items come with the account, and the second 74 adds no fifth kind: it does not become
    // another entry.
    EXPECT_EQ(UserData::User().listEquipItem.size(), 5u);
    EXPECT_EQ(UserData::s_SetEffect, 0u);

    // These gloves complete the set of 1, 25, 49 and 74, whose effect is worth 50 attack in the
    // status table.
    UserData::Wear(UserData::GetInvenEquipItem(74));
    UserData::GetInvenEquipItem(1)->AddEnchant();
    // Neither wearing nor enchanting touches the derived attack. It stays at 150 until
    // SetStatInit, which brings it to 250.
    EXPECT_EQ(UserData::s_ATK, 150);
    UserData::SetStatInit();
    EXPECT_FALSE(UserData::GetInvenEquipItem(73)->IsEquip);
    EXPECT_EQ(UserData::s_ATK, 250);
    EXPECT_EQ(UserData::GetEnchant(eStatUp::AtkUp), 50);
    EXPECT_TRUE(UserData::IsItemSkillPassive(eItemPassive::ATK_COMBO));
    EXPECT_EQ(UserData::ComboCount(), 3);

    UserData::AddEquiptem(2);
    UserData::Wear(UserData::GetInvenEquipItem(2));
    UserData::SetPassive(ePassive::KatanaUp, 3);
    UserData::SetStatInit();
    EXPECT_EQ(UserData::s_StunValue, 8);
    // The katana takes the sword's place, which breaks the set and ends the sword's own passive.
    EXPECT_EQ(UserData::GetEnchant(eStatUp::AtkUp), 0);
    EXPECT_FALSE(UserData::IsItemSkillPassive(eItemPassive::ATK_SWORDUP));
}

TEST_F(Profile, GoodsNeverFallBelowNothing) {
    UserData::AddGoodItem(9, 2);
    EXPECT_EQ(UserData::GetKeyCount(), 1);
    EXPECT_EQ(UserData::GetGoodsItemCount(9), 1);
    UserData::SubtractGoodsItem(9, 5);
    UserData::SubtractGoodsItem(1, 1);
    // Taking more than there is removes the entry instead of leaving a negative count, and taking
    // an item never held does not create one.
    EXPECT_TRUE(UserData::User().dicMakeData.empty());
    EXPECT_EQ(UserData::GetKeyCount(), 0);
}

TEST_F(Profile, AStoryChapterResumesAtItsFirstOpenStage) {
    for (int stage = 0; stage < 5; ++stage) {
        // Setting the chapter again after each clear must move on to the next stage that is not
        // cleared. The fifth and last, index 4, is the boss.
        UserData::SetStoryChapter(1);
        EXPECT_EQ(UserData::s_CurStageIndex, stage);
        EXPECT_FALSE(UserData::IsStoryChapterClear(1));
        EXPECT_EQ(UserData::GetCurrentStage().eType == StageData::StageType::Boss, stage == 4);
        UserData::StageClearStory(CommonDefine::SceneType::Dungeon);
    }
    // The test has not called Save, so StageClearStory must have stored the progress itself.
    EXPECT_TRUE(Saved().dicStageData.at(1).back().IsClear);
    EXPECT_EQ(Saved().SceneState, 1);
    UserData::SetStoryChapter(1);
    // With the whole chapter cleared there is no open stage left, and it begins again at the
    // first.
    EXPECT_EQ(UserData::s_CurStageIndex, 0);
    EXPECT_THROW(UserData::GetStageData(5), std::out_of_range);
}

TEST_F(Profile, MissingDictionariesAreMadeOnDemand) {
    AccountData& account = UserData::User();
    // The dictionaries are now null pointers, and the calls below have to cope with that without a
    // new Init.
    account.dicBattleStageData.reset();
    account.dicLibray.reset();
    account.dicSkin.reset();
    account.dicActiveSkill.reset();

    UserData::SetStageClear(3, 4);
    UserData::SetStageClear(3, 2);
    // Clearing stage 2 after stage 4 does not take progress back.
    EXPECT_TRUE(UserData::IsStageOpen(3, 4));
    EXPECT_FALSE(UserData::IsStageOpen(3, 5));
    EXPECT_FALSE(UserData::IsLibraySuccess(1));
    EXPECT_TRUE(UserData::IsSkin(8));
    EXPECT_EQ(UserData::GetActiveSkillLv(0), 1);
    EXPECT_EQ(UserData::GetQuestDataLv(4), 1);
    // Asking for a quest's level also writes the starting level into the account.
    EXPECT_EQ(account.dicQuest->at(4), 1);
}

TEST_F(Profile, ExperienceGivesOneLevelAtMostAndStopsAt99) {
    AccountData& account = UserData::User();
    int levelUps = 0;
    const Callback<> count = Unowned([&] { ++levelUps; });
    UserData::AddSetItemEnchant(4);
    UserData::Exp(90, count);
    // With 5 from the set effect, 90 becomes 95, just short of the 100 that the first level needs.
    EXPECT_EQ(account.Exp, 95);
    UserData::Exp(1000, count);
    // The gain would pay for several levels but gives one. The rest is dropped, and the 2 points
    // come from the first row of the level table.
    EXPECT_EQ(std::tuple(account.Lv, account.Exp, account.StatPoint), std::tuple(2u, 0.0f, 2));

    account.Lv = 99;
    UserData::Exp(1000, count);
    // At level 99 the gain is discarded and the callback is not called.
    EXPECT_EQ(account.Exp, 0);
    EXPECT_EQ(levelUps, 1);
}

TEST_F(Profile, ARunStacksItsGainsAndForgetsThemAtItsEnd) {
    UserData::AddSpecialSkillApro({{.ID = 1}, 0, 70});
    UserData::AddSpecialSkillApro({{.ID = 1}, 0, 70});
    UserData::AddSpecialSkillAisha({{.ID = 2}, 0, 50});
    Passive(eItemPassive::WIND_COUNT, 2);
    Passive(eItemPassive::WIND_COUNT, 2);
    UserData::AddCurseEffect(2);
    UserData::AddCurseEffect(2);
    UserData::AddDropItem(1);
    UserData::SkillExp(40);
    UserData::SkillExp(20);
    UserData::User().Poison = 3;
    UserData::SceneChange(2);
    // The second skill with the same ID strengthens the first: the damage is 80, neither the
    // single 70 nor a sum of 140.
    EXPECT_EQ(UserData::TryGetSpecialSkillData(1)->Damage, 80);
    EXPECT_EQ(UserData::TryGetSpecialSkillData(2), UserData::s_listSpecialSkillAisha.at(0));
    EXPECT_EQ(UserData::GunCountMax(), 14);
    EXPECT_EQ(UserData::s_skillLv, 2u);

    UserData::ClearData();
    EXPECT_FALSE(UserData::TryGetSpecialSkillData(1));
    EXPECT_TRUE(UserData::s_listSpecialSkillApro.empty() && UserData::getDropItem().empty());
    // 40 fills the first skill level and the next 20 stay as a remainder. The end of the run takes
    // the level back to 1 but keeps those 20.
    EXPECT_EQ(std::pair(UserData::s_skillLv, UserData::s_skillExp), std::pair(1u, 20.0f));
    // The poison goes and the scene is reset, but the curse keeps its second level in the stored
    // account.
    EXPECT_EQ(std::tuple(Saved().Poison, Saved().SceneState, Saved().dicCurse.at(2).Lv), std::tuple(0, -1, 2));

    UserData::SetNextStoryTuto(StoryTutoEvent::FirstTown);
    UserData::ClearData();
    // While the first town is the next story event, the scene is stored as 0 instead of -1.
    EXPECT_EQ(Saved().SceneState, 0);
}

TEST_F(Profile, TheRunsCountersAddToTheQuestTotals) {
    QuestData::Ore = 3;
    QuestData::LevelUp = 9;
    QuestData::UpDateQuest();
    QuestData::UpDateQuest();
    QuestData::SetLevelUp();
    // UpDateQuest does not empty the counters, so calling it twice adds the 3 ore twice.
    EXPECT_EQ(UserData::GetQuestCount(eQuestCount::Iron), 6);
    // The 9 put into LevelUp does not reach the total; SetLevelUp counts one level.
    EXPECT_EQ(UserData::GetQuestCount(eQuestCount::LvUp), 1);

    Restart();
    // The counters are static, and a restart has to clear them so that one game's run does not
    // leak into the next.
    EXPECT_EQ(QuestData::Ore, 0);
}
