/*
 * Runs the panels that pause, end or continue a run, and checks that drops are paid exactly once
 * and that repeated presses or refills change nothing more. Drops wait in UserData::s_dicDropItem,
 * keyed by item with a count, until an ending turns them into owned goods. The fixture enters the
 * arena first, since the hud opens the panels; tests then reach their buttons and texts by name.
 */
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "battle_ui/run_popups/ui_panel_popup_game_over.h"
#include "battle_ui/run_popups/ui_panel_popup_pause.h"
#include "battle_ui/run_popups/ui_panel_popup_skill_select.h"
#include "battle_ui/run_popups/ui_panel_popup_special_skill.h"
#include "battle_ui/run_popups/ui_panel_popup_stage_map.h"
#include "battle_ui/run_popups/ui_panel_popup_stage_result.h"
#include "foundation/table/data_table_helper.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/arena_test.h"

namespace {

class RunPopups : public ArenaTest {
protected:
    RunPopups() { Enter(); }

    template <class Popup>
    static Ref<Popup> Panel() {
        return PopupUI::Instance()->GetHiddenPanel<Popup>();
    }
    // Searches at any depth below the owner, so a test need not know the layout. The object must
    // exist, as the result of Find is used at once.
    template <class T>
    static Ref<T> Part(Ref<Component> owner, const std::string& name) {
        return owner->transform()->Find("**/" + name)->GetComponent<T>();
    }
};

TEST_F(RunPopups, ARevealThatIsCutShortPaysEachDropOnce) {
    UserData::s_dicDropItem = {{1, 3}, {2, 4}};
    hud()->ShowBattleResult(0);
    // Stops between two payments: item 1 has arrived and item 2 has not, which is the state the
    // next ending must finish.
    ASSERT_TRUE(StepUntil([] { return UserData::GetGoodsItemCount(1) > 0; }));
    EXPECT_EQ(UserData::GetGoodsItemCount(2), 0);

    Enter();
    hud()->ShowGameOver();
    // ShowGameOver has already opened the panel; filling it a second time must not pay again, so
    // the totals stay at 3 and 4.
    Panel<UIPanelPopupGameOver>()->SetData();
    EXPECT_EQ(UserData::GetGoodsItemCount(1), 3);
    EXPECT_EQ(UserData::GetGoodsItemCount(2), 4);
}

TEST_F(RunPopups, ADefeatWithNoSpoilsSaysThatNothingWasFound) {
    for (const bool found : {false, true}) {
        Enter();
        UserData::s_dicDropItem.clear();
        if (found) UserData::s_dicDropItem[1] = 2;
        hud()->ShowGameOver();
        // With no drops the warning has text, so empty() is false like found; with two of item 1
        // it is empty and both are true.
        EXPECT_EQ(Part<Text>(Panel<UIPanelPopupGameOver>(), "Warning")->text().empty(), found) << found;
    }
}

TEST_F(RunPopups, QuittingOnEitherEndOfARunOrLeavingItKeepsAllItsDrops) {
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"victory", [] { hud()->ShowBattleResult(0); }},
        {"death", [] { hud()->ShowGameOver(); }},
        {"leaving",
         [] {
             hud()->ShowPause();
             // A frame between opening a panel and pressing its button lets the panel come up
             // first.
             Step();
             Part<Button>(Panel<UIPanelPopupPause>(), "Menu")->Click();
             Step();
             Part<Button>(Panel<UIPanelPopupNotify>(), "OK")->Click();
         }},
    };
    for (const auto& [end, open] : ends) {
        // The goods of the previous ending are in the store; removing the record makes the counts
        // below start from nothing.
        services::store().Remove("accountData");
        Restart();
        DataTableHelper::Init();
        Enter();
        UserData::s_dicDropItem = {{1, 3}, {2, 4}, {3, 2}};
        open();
        // The victory reveals one kind after another; the game is quit before the second shows.
        StepSeconds(0.7f);
        // This restart is the quitting. UserData::Init then reads back what was stored, so drops
        // held only in memory at that moment would be missing from the counts.
        Restart();
        DataTableHelper::Init();
        UserData::Init();
        EXPECT_EQ(UserData::GetGoodsItemCount(1), 3) << end;
        EXPECT_EQ(UserData::GetGoodsItemCount(2), 4) << end;
        EXPECT_EQ(UserData::GetGoodsItemCount(3), 2) << end;
    }
}

TEST_F(RunPopups, LeavingARunFromThePauseIsAskedFirstAndCanBeTakenBack) {
    UserData::s_dicDropItem = {{1, 3}};
    hud()->ShowPause();
    Step();
    Part<Button>(Panel<UIPanelPopupPause>(), "Menu")->Click();
    Step();
    // The question has to be up before anything is left, and the drops must still be waiting after
    // Cancel.
    ASSERT_TRUE(Panel<UIPanelPopupNotify>()->_activeInHierarchy());
    Part<Button>(Panel<UIPanelPopupNotify>(), "Cancel")->Click();
    StepSeconds(0.5f);
    EXPECT_EQ(scene::Active().name(), "Arena");
    EXPECT_FALSE(Panel<UIPanelPopupNotify>()->_activeInHierarchy());
    EXPECT_TRUE(Panel<UIPanelPopupPause>()->_activeInHierarchy());
    EXPECT_EQ(Clock::timeScale(), 0.0f) << "the fight stays frozen behind the pause";
    EXPECT_EQ(UserData::s_dicDropItem.size(), 1u);
}

TEST_F(RunPopups, TheStoryResultOffersItsAdvertisementOnce) {
    UserData::AddDropItem(1);
    // From this stage on the story leads to the result panel; the map test below starts from the
    // first stage and gets the map instead.
    UserData::s_CurStageIndex = 4;
    hud()->ShowNextStoryStage();
    const Ref<Button> ad = Part<Button>(Panel<UIPanelPopupStageResult>(), "FreeReward");
    Step();
    // Switched on by hand, so the click does not depend on when the panel itself would show the
    // button.
    ad->object()->SetActive(true);
    ad->Click();
    // The advertisement holds the game still until it is closed.
    ASSERT_TRUE(StepUntil([] { return scene::Find("AdClose") && scene::Find("AdClose")->activeInHierarchy(); }));
    scene::Find("AdClose")->GetComponent<Button>()->Click();
    ASSERT_TRUE(StepUntil([] { return UserData::getDropItem().empty(); }));
    EXPECT_FALSE(ad->object()->activeSelf());
}

TEST_F(RunPopups, TheMapAdvancesOneStageHoweverOftenGoIsPressed) {
    AddContent("scenes/Dungeon.yaml", "children: []");
    hud()->ShowNextStoryStage();
    const Ref<Button> go = Part<Button>(Panel<UIPanelPopupStageMap>(), "Go");
    go->object()->SetActive(true);
    ASSERT_TRUE(StepUntil([] { return UserData::s_CurStageIndex == 1; }));
    // The index is already 1 when this press comes; a press that still counted would take it to 2.
    go->Click();
    // The reference turns null when the button is destroyed with its scene, which shows that the
    // load went through.
    ASSERT_TRUE(StepUntil([&] { return !go; }));
    EXPECT_EQ(UserData::s_CurStageIndex, 1);
    EXPECT_EQ(UserData::User().sceneType(), CommonDefine::SceneType::Dungeon);
}

TEST_F(RunPopups, ASkillCardShowsTheNextLevelAndNoOldDescription) {
    hud()->ShowSpecialSkill();
    const Ref<UISlotSpecialItem> card = Part<UISlotSpecialItem>(Panel<UIPanelPopupSpecialSkill>(), "First");
    SpecialSkillEntity row = DataTableHelper::GetSpecialSkill(1);
    row.Desc.clear();
    row.Damage = 30.0f;
    // The skill is now owned once, so the same row given to the card must read as level 2, with
    // 40% instead of the 30 of the owned row.
    UserData::AddSpecialSkillApro(row);
    card->SetData(row);
    EXPECT_EQ(Part<Text>(card, "Level")->text(), "Lv.2");
    EXPECT_EQ(Part<Text>(card, "Damage")->text(), "40%");
    // ShowSpecialSkill had filled the card before; a row with no description has to clear the old
    // text, not leave it.
    EXPECT_EQ(Part<Text>(card, "Desc")->text(), "");
}

TEST_F(RunPopups, ThePriceListReusesItsNineSlots) {
    const auto list = Panel<UIPanelPopupSkillSelect>();
    list->SetData();
    list->Close();
    // Counted after the first filling, which may clone slots; from here on a refill must find them
    // all in place.
    const size_t clones = scene::statistics().clones;
    list->SetData();
    EXPECT_EQ(scene::statistics().clones, clones);
}

}  // namespace
