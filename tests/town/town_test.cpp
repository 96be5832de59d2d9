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
    Town() { DataTableHelper::Init(); }

    static void Enter() {
        UserData::GetWeapon()->AddEnchant();
        LoadScene("Town");
        ASSERT_TRUE(StepUntil([] { return CommonDefine::curState == CommonDefine::GameSate::Town; }));
    }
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
    ~AwayFromTown() override { EXPECT_FALSE(UILobby::Instance_noneCreate()); }
};

TEST_F(AwayFromTown, PayingStopsAtZeroAndGoldCountsForTheRunOrTheQuest) {
    UserData::AddAishaBuff(static_cast<uint32_t>(eAISHABUFF::GoldUp));
    UserData::EquipAishaBuff(static_cast<uint32_t>(eAISHABUFF::GoldUp), true);
    UserData::SetAishaInit();
    UILobby::AddGold(10, false);
    UILobby::AddGold(5, true);
    EXPECT_EQ(UserData::User().Gold, 19);
    EXPECT_EQ(QuestData::Gold, 10);
    EXPECT_EQ(UserData::GetQuestCount(eQuestCount::Gold), 5);

    UILobby::AddDiamond(3);
    UILobby::SubtractDia(5);
    UILobby::SubtractGold(20);
    EXPECT_EQ(UserData::User().Diamond, 0);
    EXPECT_EQ(UserData::User().Gold, 0);
}

TEST_F(AwayFromTown, ACollectionPaysOnceAllThreePiecesAreOwned) {
    const ItemlibraryEntity& row = DataTableHelper::GetItemlibrary().front();
    const Ref<UIPanelPopupLibrary> popup = town::Open<UIPanelPopupLibrary>();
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

    const int reward = row.Value;
    Restart();
    DataTableHelper::Init();
    EXPECT_EQ(UserData::User().Gold, reward);
}

TEST_F(AwayFromTown, ATalentStopsAtItsCapAndReopeningClonesNothing) {
    const PassiveEntity& row = DataTableHelper::GetListPassive().front();
    UserData::User().Diamond = row.Price * (row.limitLv + 1);
    const Ref<UIPanelPopupPassive> popup = town::Open<UIPanelPopupPassive>();
    popup->SetData();
    Step();
    for (int i = 0; i < row.limitLv; ++i) Press("Talent[0]/Buy");
    EXPECT_FALSE(IsShown("Talent[0]/Buy"));
    EXPECT_EQ(UserData::User().Diamond, row.Price);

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
    for (const Ref<Button>& button : Find("List")->GetComponentsInChildren<Button>()) {
        EXPECT_NE(playtest::WhyNotTappable(button->object()), "");
    }

    Press("Guided/Temper");
    EXPECT_EQ(UserData::User().Diamond, 100);
    EXPECT_EQ(UserData::GetGoodsItemCount(Goods::Iron), 2);
    EXPECT_EQ(UserData::GetGoodsItemCount(Goods::Tooth), 0);
    EXPECT_TRUE(IsShown("Close"));
}

TEST_F(Town, TheRefillIsOfferedOnlyBelowFourFifthsOfTheHp) {
    Enter();
    Press("SetOut");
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
    Press("Ticket[1]/Enter");
    EXPECT_EQ(UserData::User().Diamond, 100 - DataTableHelper::GetItemDungeon()[1].Price);
    EXPECT_EQ(UserData::s_SelectChapter, 1);
}

}  // namespace
