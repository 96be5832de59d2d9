/*
 * Lets two events that stop, slow or end the game overlap, and checks that the outcome does not
 * depend on which finishes first. Panels opened with a time scale of 0 hold Clock::timeScale at 0
 * until they are closed or their scene unloads. Skill-ups and drops live in state that outlasts a
 * panel or a scene, so the tests change floors or endings midway and then count what was offered
 * or paid.
 */
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "battle_ui/run_popups/ui_panel_popup_game_over.h"
#include "battle_ui/run_popups/ui_panel_popup_level_up.h"
#include "battle_ui/run_popups/ui_panel_popup_pause.h"
#include "battle_ui/run_popups/ui_panel_popup_special_skill.h"
#include "battle_ui/run_popups/ui_panel_popup_stage_map.h"
#include "battle_ui/run_popups/ui_panel_popup_stage_result.h"
#include "battle_ui/tutorials/gesture_tutorials.h"
#include "foundation/table/data_table_helper.h"
#include "support/arena_test.h"

// The moments where two things that stop the game, open panels or load scenes meet.
namespace {

class RunMoments : public ArenaTest {
protected:
    RunMoments() { EnterCalm(); }

    template <class Popup>
    static Ref<Popup> Panel() {
        return PopupUI::Instance()->GetHiddenPanel<Popup>();
    }
    // The null check comes first because the panel may not be in the scene yet; being in the scene
    // does not mean it is showing either.
    static bool IsChoiceOpen() {
        const Ref<SceneObject> choice = scene::Find("UIPanelPopupSpecialSkill");
        return choice && choice->activeInHierarchy();
    }
    /// As a kill does when it completes a skill level: the choice is earned, and the glow begins.
    static void SkillUp() {
        // Passes exactly the experience the current level asks for, read anew on each call, so two
        // calls in a row complete two levels.
        UserData::SkillExp(DataTableHelper::GetLevel(UserData::s_skillLv).skillExp, Bind(apro(), &AproPlayer::SkillUp));
    }
};

TEST_F(RunMoments, WhatHoldsTheGameStillKeepsItStillWhateverElseEnds) {
    const std::pair<const char*, std::function<void()>> others[] = {
        {"a hit-stop", [] { apro()->SlowMotion(0.2f, 0.1f); }},
        {"a second panel closing",
         [] {
             Panel<UIPanelPopupNotify>()->Active(0.0f);
             Panel<UIPanelPopupNotify>()->Close();
         }},
        {"a panel that lets the game run opening", [] { Panel<UIPanelPopupLevelUp>()->Active(1.0f); }},
    };
    for (const auto& [other, act] : others) {
        SCOPED_TRACE(other);
        const Ref<UIPanelPopupTuto10Combo> lesson = Panel<UIPanelPopupTuto10Combo>();
        lesson->Active(0.0f);
        Step();
        act();
        // Frames pass while the clock stands at 0, which gives a delayed restore, such as the end
        // of the hit-stop, time to show itself.
        StepSeconds(1.5f);
        EXPECT_EQ(Clock::timeScale(), 0.0f);
        EXPECT_TRUE(lesson->_activeSelf());
        // Only the last case opened this panel; it is put away here so that the lesson is the last
        // thing left to close.
        Panel<UIPanelPopupLevelUp>()->Hide();
        lesson->Close();
        StepSeconds(1.5f);
        EXPECT_EQ(Clock::timeScale(), 1.0f);
    }
}

TEST_F(RunMoments, TheComboLessonStaysFrozenThroughTheFightersHitStopUntilItIsDone) {
    const Ref<Monster> ghoul = SpawnDummy();
    // The dummy's health is the witness that no blow landed while the lesson was up.
    const float hp = ghoul->HP;
    const Ref<UIPanelPopupTuto10Combo> lesson = Panel<UIPanelPopupTuto10Combo>();
    lesson->Active(0.0f);
    apro()->SlowMotion(0.2f, 0.1f);  // the hit that opened it was a critical one
    StepSeconds(3.0f);
    EXPECT_EQ(Clock::timeScale(), 0.0f);
    EXPECT_EQ(ghoul->HP, hp) << "the fight went on behind the lesson";
    lesson->Close();
    Step(2);
    EXPECT_EQ(Clock::timeScale(), 1.0f);
}

TEST_F(RunMoments, APanelThatHoldsTheGameLetsGoWhenItsSceneUnloads) {
    AddContent("scenes/Dungeon.yaml", "children: []");
    hud()->ShowPause();
    Step();
    // The pause is left open on purpose: nobody closes it, so the unloading itself has to release
    // the clock.
    scene::Load("Dungeon");
    Step(2);
    EXPECT_EQ(Clock::timeScale(), 1.0f);
}

TEST_F(RunMoments, ASkillUpAtTheStoryExitIsOfferedOnTheNextFloorAndTheMapWalks) {
    AddContent("scenes/Dungeon.yaml", "children: []");
    SkillUp();
    hud()->FadeIn(Bind(hud(), &UIGameManager::ShowNextStoryStage));
    // Both are waited for: the index shows that the map has advanced, the name that the new scene
    // is the active one.
    ASSERT_TRUE(StepUntil([] { return UserData::s_CurStageIndex == 1 && scene::Active().name() == "Dungeon"; }));

    Enter();
    ASSERT_TRUE(StepUntil(IsChoiceOpen));
    EXPECT_EQ(Clock::timeScale(), 0.0f);
}

TEST_F(RunMoments, ASkillUpAsTheFloorUnloadsIsOfferedOnTheNext) {
    SkillUp();
    Step(5);
    // Enters again without a choice having been picked, so the one still owed has to carry over.
    Enter();
    ASSERT_TRUE(StepUntil(IsChoiceOpen));
    scene::FindComponent<UISlotSpecialItem>()->OnClickFunction();
    EXPECT_FALSE(IsChoiceOpen());
    // The picked skill may land in either hero's list, so the sum is checked: one pick, one skill.
    EXPECT_EQ(UserData::s_listSpecialSkillApro.size() + UserData::s_listSpecialSkillAisha.size(), 1u);
    StepSeconds(5.0f);
    EXPECT_FALSE(IsChoiceOpen()) << "one skill-up brings one choice";
}

TEST_F(RunMoments, TwoSkillUpsBringTwoChoicesOneAfterTheOther) {
    SkillUp();
    SkillUp();
    for (int choice = 0; choice < 2; ++choice) {
        // The second round can pass only if the choice opens again after the first pick has closed
        // it.
        ASSERT_TRUE(StepUntil(IsChoiceOpen)) << choice;
        scene::FindComponent<UISlotSpecialItem>()->OnClickFunction();
    }
    StepSeconds(5.0f);
    EXPECT_FALSE(IsChoiceOpen());
}

TEST_F(RunMoments, ARunThatIsLostAndWonAtOnceEndsTheWayItEndedFirst) {
    const std::pair<const char*, bool> orders[] = {{"lost, then won", true}, {"won, then lost", false}};
    for (const auto& [order, lostFirst] : orders) {
        SCOPED_TRACE(order);
        // Each order gets a fresh start, so the first one's panels and ending cannot decide the
        // second. The tables have to be loaded again before entering.
        Restart();
        DataTableHelper::Init();
        EnterCalm();
        // Taken before the drops are set, so the checks below measure what this run paid, whatever
        // was owned before.
        const int iron = UserData::GetGoodsItemCount(1);
        const int copper = UserData::GetGoodsItemCount(2);
        UserData::s_dicDropItem = {{1, 3}, {2, 4}};
        const auto fall = [] { apro()->OnHit(1.0e6f); };
        const auto win = [] { hud()->ShowBattleResult(0); };
        (lostFirst ? fall : win)();
        StepSeconds(0.7f);  // the victory has shown its first drop
        (lostFirst ? win : fall)();
        StepSeconds(8.0f);

        const Ref<SceneObject> victory = scene::Find("UIPanelPopupStageResult");
        const Ref<SceneObject> defeat = scene::Find("UIPanelPopupGameOver");
        // The panel of the ending that lost may not exist at all, hence the null check; missing
        // and hidden both count as not shown.
        EXPECT_EQ(victory && victory->activeSelf(), !lostFirst);
        EXPECT_EQ(defeat && defeat->activeSelf(), lostFirst);
        // Both endings were triggered, yet the drops come in once: 3 of item 1 and 4 of item 2,
        // not 6 and 8.
        EXPECT_EQ(UserData::GetGoodsItemCount(1), iron + 3);
        EXPECT_EQ(UserData::GetGoodsItemCount(2), copper + 4);
    }
}

}  // namespace
