/*
 * Drives the town's screens by path: it finds objects, clicks their buttons, steps the game, and
 * then checks both what is shown and what the player's data holds. One fixture opens popups on a
 * bare canvas with no lobby behind them, while the other loads the whole town scene once a test
 * calls Enter. Tests write stages, diamonds and items into the static UserData first, and open or
 * refresh the screen afterwards. Prices and rewards are mostly read from the data tables, so the
 * checks follow the tables when they change.
 */
#include "foundation/profile/quest_data.h"
#include "playtest/screen.h"
#include "support/game_test.h"
#include "town/common/town_ui.h"
#include "town/lobby/ui_lobby.h"
#include "town/progress/ui_panel_popup_library.h"
#include "town/progress/ui_panel_popup_passive.h"
#include "town/skins/skin_shop.h"
#include "town/stages/ui_lobby_item_dungeon.h"
#include "town/tutorials/tutorial_enchant.h"

namespace {

using playtest::Find;
using Goods = CommonDefine::ItemGoodsType;

class Town : public GameTest {
protected:
    // The tables are loaded before any test body runs, because tests take rows from them before
    // opening a screen.
    Town() { DataTableHelper::Init(); }

    // Kept out of the constructor so that a test can prepare the player's data before the scene
    // loads. The wait for the Town state comes before any button is looked up.
    static void Enter() {
        UserData::GetWeapon()->AddEnchant();
        LoadScene("Town");
        ASSERT_TRUE(StepUntil([] { return CommonDefine::curState == CommonDefine::GameSate::Town; }));
    }
    // The step after the click lets the game act on it, so the next check sees the result.
    static void Press(std::string_view button) {
        Find(button)->GetComponent<Button>()->Click();
        Step();
    }
    static bool IsShown(std::string_view object) { return !playtest::FindAll(object).empty(); }
    static std::string TextOf(std::string_view label) { return Find(label)->GetComponent<Text>()->text(); }
};

/// The story opens some of the town's popups inside a dungeon.
class AwayFromTown : public Town {
protected:
    AwayFromTown() { Build("{name: DynamicCanvas, extends: ui/canvas}"); }
    // Runs after each test of this fixture: no lobby may exist by then, so the popups and the
    // static UILobby calls have to manage without one.
    ~AwayFromTown() override { EXPECT_FALSE(UILobby::Instance_noneCreate()); }
};

// The second argument of AddGold picks the counter: false adds to QuestData::Gold, true to the
// quest count. The buff lifts 10 + 5 to 19 in the purse, while the counters keep the plain 10 and
// 5.
TEST_F(AwayFromTown, PayingStopsAtZeroAndGoldCountsForTheRunOrTheQuest) {
    UserData::AddAishaBuff(static_cast<uint32_t>(eAISHABUFF::GoldUp));
    UserData::EquipAishaBuff(static_cast<uint32_t>(eAISHABUFF::GoldUp), true);
    UserData::SetAishaInit();
    UILobby::AddGold(10, false);
    UILobby::AddGold(5, true);
    EXPECT_EQ(UserData::User().Gold, 19);
    EXPECT_EQ(QuestData::Gold, 10);
    EXPECT_EQ(UserData::GetQuestCount(eQuestCount::Gold), 5);

    // Both payments ask for more than there is: 3 - 5 and 19 - 20 would be negative, and both must
    // end at 0.
    UILobby::AddDiamond(3);
    UILobby::SubtractDia(5);
    UILobby::SubtractGold(20);
    EXPECT_EQ(UserData::User().Diamond, 0);
    EXPECT_EQ(UserData::User().Gold, 0);
}

TEST_F(AwayFromTown, ACollectionPaysOnceAllThreePiecesAreOwned) {
    const ItemlibraryEntity& row = DataTableHelper::GetItemlibrary().front();
    const Ref<UIPanelPopupLibrary> popup = town::Open<UIPanelPopupLibrary>();
    // The test adds just the second and third pieces, so it relies on the player owning the row's
    // first piece from the start.
    UserData::AddEquiptem(row.EquipSlot2);
    popup->SetData();
    Step();
    EXPECT_TRUE(IsShown("Entry[0]/Incomplete"));

    UserData::AddEquiptem(row.EquipSlot3);
    popup->SetData();
    Press("Entry[0]/Claim");
    popup->SetData();
    EXPECT_TRUE(IsShown("Entry[0]/Claimed"));
    EXPECT_FALSE(IsShown("Entry[0]/Claim"));

    // Copied out first, because the row refers into tables that are loaded again after the
    // restart. The gold must survive that restart.
    const int reward = row.Value;
    Restart();
    DataTableHelper::Init();
    EXPECT_EQ(UserData::User().Gold, reward);
}

TEST_F(AwayFromTown, ATalentStopsAtItsCapAndReopeningClonesNothing) {
    const PassiveEntity& row = DataTableHelper::GetListPassive().front();
    // Leaves money for one purchase beyond the cap. With a price of 10 and a cap of 5 the player
    // starts with 60 and ends with 10, so the Buy button goes because of the cap and not for lack
    // of diamonds.
    UserData::User().Diamond = row.Price * (row.limitLv + 1);
    const Ref<UIPanelPopupPassive> popup = town::Open<UIPanelPopupPassive>();
    popup->SetData();
    Step();
    for (int i = 0; i < row.limitLv; ++i) Press("Talent[0]/Buy");
    EXPECT_FALSE(IsShown("Talent[0]/Buy"));
    EXPECT_EQ(UserData::User().Diamond, row.Price);

    // Counted before the popup closes: opening and filling it again must reuse the existing rows,
    // or the count would grow.
    const size_t clones = scene::statistics().clones;
    popup->Close();
    town::Open<UIPanelPopupPassive>()->SetData();
    EXPECT_EQ(scene::statistics().clones, clones);
    EXPECT_EQ(TextOf("Talent[0]/Bar/Label"), "100%");
    EXPECT_TRUE(IsShown("Talent[0]/Mastered"));
}

TEST_F(AwayFromTown, TheSkinShopPopupFillsItselfAndSells) {
    const InAppStoreEntity& row = DataTableHelper::GetlistInApp().front();
    UserData::User().Diamond = row.price;
    town::Open<UIPanelPopupSkinShop>();
    // SetData is not called here, unlike for the other popups: this one has two steps to fill
    // itself.
    Step(2);
    Press("Offer[0]/Buy");
    EXPECT_TRUE(UserData::IsSkin(row.SkinID));
    EXPECT_EQ(UserData::User().Diamond, 0);
}

TEST_F(AwayFromTown, OnlyTheGuidedStatUpCanBeBoughtAndItLetsTheTutorialClose) {
    UserData::User().Diamond = 100;
    UserData::AddGoodItem(Goods::Iron, 3);
    UserData::AddGoodItem(Goods::Tooth, 1);
    town::Open<TutorialEnchant>();
    Step();
    Press("Try");
    EXPECT_FALSE(IsShown("Close"));
    // An empty answer from WhyNotTappable means that a button can be tapped, so every button in
    // the list must give some reason.
    for (const Ref<Button>& button : Find("List")->GetComponentsInChildren<Button>()) {
        EXPECT_NE(playtest::WhyNotTappable(button->object()), "");
    }

    // The guided purchase costs one Iron and one Tooth, which takes them from 3 to 2 and from 1 to
    // 0, and leaves the diamonds alone.
    Press("Guided/Temper");
    EXPECT_EQ(UserData::User().Diamond, 100);
    EXPECT_EQ(UserData::GetGoodsItemCount(Goods::Iron), 2);
    EXPECT_EQ(UserData::GetGoodsItemCount(Goods::Tooth), 0);
    EXPECT_TRUE(IsShown("Close"));
}

TEST_F(Town, TheRefillIsOfferedOnlyBelowFourFifthsOfTheHp) {
    Enter();
    Press("SetOut");
    // With a maximum of 100 this is 79.9, just under the limit, so Fight offers the refill instead
    // of leaving. At exactly 80 the fight starts at once.
    UserData::HP(0.8f * UserData::MaxHp() - 0.1f);
    Press("Fight");
    EXPECT_FALSE(UILobby::IsLeaving());
    Press("UIPanelPopupHpRecovery/Close");

    UserData::HP(0.8f * UserData::MaxHp());
    Press("Fight");
    EXPECT_TRUE(UILobby::IsLeaving());
}

TEST_F(Town, ATicketIsPaidOnceHoweverOftenItIsPressed) {
    UserData::SetStoryChapter(0);
    for (int stage = 0; stage < 5; ++stage) UserData::GetStageData(stage).IsClear = true;
    UserData::User().Diamond = 100;
    Enter();
    UILobby::Instance()->StateUdatate(UILobby::STATE_LOBBY::ITEMDUNGEON);
    StepSeconds(1.0f);
    Press("Ticket[1]/Enter");
    // The second press lands while the first is already being carried out, and must not charge the
    // price again.
    Press("Ticket[1]/Enter");
    EXPECT_EQ(UserData::User().Diamond, 100 - DataTableHelper::GetItemDungeon()[1].Price);
    EXPECT_EQ(UserData::s_SelectChapter, 1);
}

TEST_F(Town, AFreeTicketSaysItEntersAndOneOutOfReachIsGreyedAndSaysWhatIsMissing) {
    const auto openStory = [] {
        UILobby::Instance()->StateUdatate(UILobby::STATE_LOBBY::ITEMDUNGEON);
        StepSeconds(1.0f);
    };
    UserData::User().Diamond = 5;
    Enter();
    openStory();
    EXPECT_EQ(TextOf("Ticket[0]/Enter/Price/Label"), Localized("UI_TOWN_CHAPTER_ENTER"));
    EXPECT_FALSE(IsShown("Ticket[0]/Enter/Price/Icon"));

    UserData::SetStoryChapter(0);
    for (int stage = 0; stage < 5; ++stage) UserData::GetStageData(stage).IsClear = true;
    // Going to another tab and back makes the tickets show the newly cleared stages.
    UILobby::Instance()->StateUdatate(UILobby::STATE_LOBBY::INVENTORY);
    StepSeconds(1.0f);
    openStory();
    const int price = DataTableHelper::GetItemDungeon()[1].Price;
    // Guards the premise: should the table's price drop to 5 or less, the ticket would be
    // affordable and the checks below would mean nothing.
    ASSERT_GT(price, UserData::User().Diamond);
    EXPECT_EQ(TextOf("Ticket[1]/Enter/Price/Label"), std::to_string(price));
    EXPECT_TRUE(IsShown("Ticket[1]/Enter/Price/Icon"));
    // Remembered only to be compared with the affordable ticket's colour, so the test ties itself
    // to no particular shade.
    const Color outOfReach = Find("Ticket[1]/Enter/Price/Label")->GetComponent<Text>()->color();
    Press("Ticket[1]/Enter");
    EXPECT_TRUE(IsShown("UIPanelPopupNotify"));
    EXPECT_EQ(UserData::User().Diamond, 5);
    EXPECT_FALSE(UILobby::IsLeaving());
    Press("UIPanelPopupNotify/Close");

    // Holding exactly the price must count as enough.
    UserData::User().Diamond = price;
    UILobby::Instance()->StateUdatate(UILobby::STATE_LOBBY::INVENTORY);
    StepSeconds(1.0f);
    openStory();
    EXPECT_NE(Find("Ticket[1]/Enter/Price/Label")->GetComponent<Text>()->color(), outOfReach);
}

TEST_F(Town, TheSideButtonsFollowTheTabAndTheStoryTabKeepsTheQuests) {
    using enum UILobby::STATE_LOBBY;
    Enter();
    const auto switchTo = [](UILobby::STATE_LOBBY tab) {
        UILobby::Instance()->StateUdatate(tab);
        StepSeconds(1.0f);
    };
    switchTo(CRAFTING);
    EXPECT_TRUE(IsShown("Side/CompanionTalents"));
    EXPECT_FALSE(IsShown("Side/Quests"));
    // What ITEMDUNGEON shows at the side depends on the tab before it. Coming from INVENTORY,
    // there are no Quests or Talents to keep.
    switchTo(INVENTORY);
    switchTo(ITEMDUNGEON);
    EXPECT_FALSE(IsShown("Side/Quests"));
    EXPECT_FALSE(IsShown("Side/Talents"));

    switchTo(DUNGEON);
    EXPECT_TRUE(IsShown("Side/Curses"));
    // Coming from DUNGEON, the same tab keeps Quests and Talents but drops Curses.
    switchTo(ITEMDUNGEON);
    EXPECT_TRUE(IsShown("Side/Quests"));
    EXPECT_TRUE(IsShown("Side/Talents"));
    EXPECT_FALSE(IsShown("Side/Curses"));
    EXPECT_FALSE(IsShown("Side/CompanionTalents"));
}

TEST_F(Town, AChapterOpensOnlyAfterTheLastStageOfTheOneBefore) {
    // With 5 the chapter before is one stage short, so SetOut opens no stage list; with 6 it does.
    UserData::SetStageClear(0, 5);
    Enter();
    UILobby::Instance()->OnClickStageFunction(1);
    StepSeconds(1.0f);
    Press("SetOut");
    EXPECT_FALSE(IsShown("UIPanelPopupStagelist"));

    UserData::SetStageClear(0, 6);
    UILobby::Instance()->OnClickStageFunction(1);
    StepSeconds(1.0f);
    Press("SetOut");
    EXPECT_TRUE(IsShown("UIPanelPopupStagelist"));
}

TEST_F(Town, AChapterRewardOfAnOwnedPieceIsTakenOnceAndAddsNothing) {
    const StageRewardEntity& weapon = *DataTableHelper::GetStageRewardList(0).at(3);
    ASSERT_EQ(weapon.Type, eSTAGEREWARD::WEAPON);
    UserData::SetStageClear(0, weapon.StageIndex);
    // The piece is owned before the reward is claimed, so claiming must mark the reward as taken
    // while the number of pieces stays the same.
    UserData::AddEquiptem(weapon.RewardID);
    const size_t pieces = UserData::User().listEquipItem.size();
    Enter();
    Press("SetOut");
    Press(fmt::format("Reward{}", weapon.StageIndex));
    Press("UIPanelPopupInAppReward/OK");
    EXPECT_EQ(UserData::User().listEquipItem.size(), pieces);
    EXPECT_TRUE(UserData::GetBattleStageData(0)->IsReward(weapon.ID));

    Press(fmt::format("Reward{}", weapon.StageIndex));
    EXPECT_FALSE(IsShown("UIPanelPopupInAppReward"));
}

}  // namespace
