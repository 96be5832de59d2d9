/*
 * Checks the story commands as content uses them: a scene's step names a command, the step fires,
 * and the test looks at the heroes, the account, the popups and the active scene. Play builds such
 * a scene around one command, and most checks are tables of commands with a setup and an expected
 * result. Heroes, UserData and the current state outlive a table row, so Enter is called again
 * before a row's scene is built. The later tests follow commands that leave the stage, where the
 * moment of saving and the screen cover matter too.
 */
#include <optional>

#include <fmt/format.h>

#include "battle_ui/hud/ui_player_hp.h"
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/run_popups/ui_panel_popup_game_over.h"
#include "battle_ui/run_popups/ui_panel_popup_stage_map.h"
#include "battle_ui/run_popups/ui_panel_popup_stage_result.h"
#include "dungeon/dungeon_piece_test.h"
#include "dungeon/story/event_area.h"
#include "dungeon/story/event_story_trigger.h"
#include "foundation/device/fade_in_out.h"
#include "foundation/table/data_table_helper.h"
#include "platform/animation/animator.h"
#include "platform/ui/effects.h"
#include "playtest/arena.h"

namespace {

using State = AishaFSM::StateType;

/// Each command is given by a scene's first step, by name, as the content gives it; the second step holds the
/// scene on a line of dialogue, so that what the command did can be seen before the scene ends.
class StoryCommands : public DungeonPieceTest {
protected:
    StoryCommands() { Enter(); }

    // These three repeat the positions of the Spot, Him and Warp children in the YAML below and
    // must be changed together with them.
    static constexpr Vector3 kSpot{5.0f, 0.0f, 5.0f};
    static constexpr Vector3 kHim{-5.0f, 0.0f, 5.0f};
    static constexpr Vector3 kWarp{-4.0f, 0.0f, -6.0f};

    // Doubled braces come out as single ones, and the two bare pairs take the command and its
    // argument. QuestClear with 7 becomes "call: QuestClear, with: 7", while an empty argument
    // leaves the "with" key out altogether. The command sits in a step with a delay of 0.25
    // seconds, so callers must let time pass before they look.
    static Ref<SceneObject> Play(std::string_view call, std::string_view with = "") {
        const std::string argument = with.empty() ? "" : fmt::format(", with: {}", with);
        const Ref<SceneObject> scene = Build(fmt::format(R"(
name: Scene
components:
  EventStoryTrigger:
    obj: ./Spot
    trTarget: ./Him
    trWarpPoint: ./Warp
    eTutoEvent: FirstClearChapter_0
    evnetTrigger: [{{target: ./Answer, call: SetActive, with: true}}]
  EventAreaSub:
    listEvent:
      - {{evnetTrigger: [{{target: ., call: {}{}}}], eventDelayTime: 0.25}}
      - {{eCharType: APRO, LocalizeKey: OPENING_LEAD, text: line}}
children:
  - {{name: Spot, position: [5, 0, 5]}}
  - {{name: Him, position: [-5, 0, 5]}}
  - {{name: Warp, position: [-4, 0, -6]}}
  - {{name: Answer, active: false}})",
                                                         call, argument));
        scene->GetComponent<EventAreaSub>()->StartEventStory();
        return scene;
    }

    // The trigger's own event list switches the Answer child on, so this tells whether a command
    // has reported back to its scene.
    static bool Answered(Ref<SceneObject> scene) { return scene->transform()->Find("Answer")->object()->activeSelf(); }
    // The search includes inactive objects, since a hidden bar could not be found otherwise.
    static bool HpBarShown() { return hud()->GetComponentInChildren<UIPlayerHP>(true)->object()->activeSelf(); }
    // How far the fade covers the screen: 0 leaves it clear and 1 hides it completely.
    static float Cover() {
        return hud()->GetComponentInChildren<FadeInOut>(true)->GetComponent<TransitionEffect>()->effectFactor();
    }
    /// Whether he stays put with her far off, as he does once his leash is endless.
    static bool LeavesHerBehind() {
        // The two points are about 22.6 apart, and he may drift less than 0.3 in a second. Both
        // heroes are moved, so checks on where a command put them have to come before this one.
        Warp({-8.0f, 0.0f, -8.0f});
        WarpAisha({8.0f, 0.0f, 8.0f});
        StepSeconds(1.0f);
        return glm::distance(apro()->_position(), Vector3(-8, 0, -8)) < 0.3f;
    }
    /// Whether he sets off by himself toward the scene's spot, as he does in automatic play.
    static bool HeadsForTheSpot(Ref<SceneObject> scene) {
        const Ref<Transform> spot = scene->transform()->Find("Spot");
        const float before = glm::distance(apro()->_position(), spot->position());
        // The target is set in either case; what differs is whether he acts on it. He must come
        // more than one unit closer within 1.5 seconds to count as heading there.
        apro()->SetAutoMoveTarget(spot);
        StepSeconds(1.5f);
        return glm::distance(apro()->_position(), spot->position()) < before - 1.0f;
    }
    static bool IsAsleep() { return aisha()->Curstate == State::eSleep; }
    static bool Faces(Ref<Transform> who, const Vector3& target) {
        Vector3 toward = target - who->position();
        // Height is dropped so that just the heading counts, with up to 15 degrees of tolerance.
        toward.y = 0.0f;
        return math::Angle(toward, who->forward()) < 15.0f;
    }
};

TEST_F(StoryCommands, EachActsOnTheHeroesAndTheRunAsItsStepFiresIt) {
    // One row of the table: arrange runs before the scene is built, and check runs 1.5 seconds
    // after it has started. An empty "with" stands for a command without an argument.
    struct Case {
        const char* call;
        const char* with;
        std::function<void()> arrange;
        std::function<void(Ref<SceneObject>)> check;
    };
    const auto none = [] {};
    // Declared outside the table because one row's arrange fills it and the same row's check reads
    // it, both by reference.
    Ref<SceneObject> fog;
    const Case cases[] = {
        {"AishaSleep", "", none,
         [](auto) {
             EXPECT_TRUE(IsAsleep());
             // Sleep alone leaves his leash as it was, so he comes after her. The chapter commands
             // further down that also put her to sleep let him go.
             EXPECT_FALSE(LeavesHerBehind());
         }},
        {"AishaActiveRune", "", none,
         [](auto) {
             EXPECT_EQ(aisha()->Curstate, State::eRUNE);
             EXPECT_TRUE(aisha()->transform()->Find("**/QuestGlow")->object()->activeSelf());
         }},
        {"StoryChapter_1_8", "", none, [](auto) { EXPECT_EQ(aisha()->Curstate, State::eRUNE); }},
        {"AproInActive", "", none,
         [](auto) {
             EXPECT_FALSE(apro()->object()->activeSelf());
             EXPECT_FALSE(HpBarShown());
         }},
        {"AproHide", "", none,
         [](auto) {
             EXPECT_TRUE(apro()->object()->activeSelf());
             EXPECT_EQ(apro()->curState(), AproPlayer::PlayerState::Story);
             EXPECT_FALSE(apro()->pathFinder->enabled());
             EXPECT_FALSE(HpBarShown());
         }},
        {"AishaInActive", "", none, [](auto) { EXPECT_FALSE(aisha()->object()->activeSelf()); }},
        {"StoryChapter_1_9", "", none, [](auto) { EXPECT_FALSE(aisha()->object()->activeSelf()); }},
        {"StoryChapter_0_1", "",
         [] {
             // She is stunned beforehand so that the command has something to undo.
             aisha()->PlaySturn(true);
             Fight(false);
         },
         [](auto) {
             EXPECT_FALSE(aisha()->GetComponent<Animator>()->GetBool("Sturn"));
             EXPECT_TRUE(MonsterManager::Instance()->IsBattle);
         }},
        {"StoryChapter_2_3", "", none,
         [](auto) {
             EXPECT_TRUE(IsAsleep());
             EXPECT_VECTOR_NEAR(aisha()->_position(), kSpot, 0.3);
             EXPECT_VECTOR_NEAR(apro()->_position(), kHim, 0.3);
             // Where he looks is checked before LeavesHerBehind, which warps them both.
             EXPECT_TRUE(Faces(apro()->transform(), aisha()->_position()));
             EXPECT_TRUE(LeavesHerBehind());
         }},
        {"StoryChapter_4_4", "", none,
         [](auto) {
             EXPECT_TRUE(IsAsleep());
             EXPECT_VECTOR_NEAR(aisha()->_position(), kSpot, 0.3);
             EXPECT_TRUE(LeavesHerBehind());
         }},
        {"StoryChapter_3_3", "", none,
         [](auto) {
             EXPECT_VECTOR_NEAR(apro()->_position(), kWarp, 0.3);
             EXPECT_TRUE(apro()->pathFinder->enabled());
             EXPECT_TRUE(LeavesHerBehind());
         }},
        {"JoyStickAisha", "", none,
         [](Ref<SceneObject> scene) {
             EXPECT_FALSE(aisha()->IsAutoPlay);
             EXPECT_TRUE(HeadsForTheSpot(scene));
         }},
        {"StoryChapter_5_2_1", "", none,
         [](Ref<SceneObject> scene) {
             // Both commands hand her over to the player. Here he is in automatic play and still
             // must not set off for the spot, unlike after JoyStickAisha.
             EXPECT_FALSE(aisha()->IsAutoPlay);
             EXPECT_TRUE(apro()->AutoPlay());
             EXPECT_FALSE(HeadsForTheSpot(scene));
         }},
        {"StoryChapter_5_2_2", "",
         [] {
             // Steering her, with his routine stopped and his leash as it was.
             apro()->StopUpdateCoroutine();
             apro()->AutoPlay(true);
             aisha()->setAutoPlay(false);
         },
         [](Ref<SceneObject> scene) {
             EXPECT_TRUE(aisha()->IsAutoPlay);
             EXPECT_FALSE(apro()->AutoPlay());
             EXPECT_FALSE(LeavesHerBehind());
             EXPECT_VECTOR_NEAR(scene->transform()->Find("Spot")->localEulerAngles(), Vector3(0, 90, 0), 0.5);
         }},
        {"QuestClear", "7", none, [](auto) { EXPECT_EQ(UserData::User().QuestID, 7u); }},
        {"SetTutoEvent", "", none,
         [](auto) { EXPECT_EQ(UserData::User().curTutoEvent, StoryTutoEvent::FirstClearChapter_0); }},
        {"ShowEvetPotionShopPopup", "", none, [](Ref<SceneObject> scene) { EXPECT_TRUE(Answered(scene)); }},
        {"ShowGhoulTownMessage", "", [&] { fog = Build("{components: {Fog: {objFog: .}}}"); },
         [&](Ref<SceneObject> scene) {
             EXPECT_FALSE(fog->activeSelf());
             // The answer is held back while the message is open and comes when the panel closes.
             EXPECT_FALSE(Answered(scene));
             PopupUI::Instance()->GetPanel("UIPanelPopupGhoulMessage", false)->Close();
             EXPECT_TRUE(Answered(scene));
         }},
        {"EquipChange", "2", none,
         [](auto) {
             EXPECT_EQ(UserData::GetWeapon()->ID, 2u);
             EXPECT_EQ(UserData::GetWeapon()->Enchant, 2);
         }},
        {"StoryFirstBoss", "",
         [] {
             MonsterManager::Instance()->InitLoadAsset({"monsters/GhoulBoss"});
             Step(3);
             // Makes sure the flag is not set already, as the check would then prove nothing. A
             // failure here leaves just this lambda.
             ASSERT_FALSE(MonsterManager::Instance()->GetMonster(MonsterGrade::eBOSS)->IsStoryEvent);
         },
         [](auto) { EXPECT_TRUE(MonsterManager::Instance()->GetMonster(MonsterGrade::eBOSS)->IsStoryEvent); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.call);
        // Puts the heroes back before each row, because rows hide them, put them to sleep or
        // change who is steered.
        Enter();
        each.arrange();
        const Ref<SceneObject> scene = Play(each.call, each.with);
        StepSeconds(1.5f);
        each.check(scene);
    }
}

TEST_F(StoryCommands, ThePotionShopOpensNothingAndAnswersAtOnce) {
    // This command just gets a scene standing; the shop is then called directly, so the answer can
    // be checked without a frame in between.
    const Ref<SceneObject> scene = Play("SaveData");
    StepSeconds(1.0f);
    const float scale = Clock::timeScale();
    scene->GetComponent<EventStoryTrigger>()->ShowEvetPotionShopPopup();
    EXPECT_TRUE(Answered(scene));
    EXPECT_EQ(Clock::timeScale(), scale);
    EXPECT_EQ(PopupUI::Instance()->GetComponentInChildren<BasePopup>(), nullptr);
    // Thirty more frames give a late popup or fade the chance to show itself.
    Step(30);
    EXPECT_EQ(Cover(), 0.0f);
    EXPECT_TRUE(apro()->object()->activeSelf());
    EXPECT_TRUE(aisha()->object()->activeSelf());
}

TEST_F(StoryCommands, TheTutorialStepMovesOnToTheDeviceAndNeverBack) {
    // Play asks for FirstClearChapter_0. The first row is behind that step and moves up to it,
    // while the second is already past it and has to stay.
    const std::pair<StoryTutoEvent, StoryTutoEvent> cases[] = {
        {StoryTutoEvent::FirstBattle, StoryTutoEvent::FirstClearChapter_0},
        {StoryTutoEvent::FirstClearChapter_1, StoryTutoEvent::FirstClearChapter_1},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(EnumName(before));
        UserData::SetNextStoryTuto(before);
        Enter();
        Play("SetTutoEvent");
        StepSeconds(1.0f);
        // After the restart the tables and then the account are loaded again, so the value below
        // comes from what was saved and not from memory.
        Restart();
        DataTableHelper::Init();
        UserData::Init();
        EXPECT_EQ(UserData::User().curTutoEvent, after);
        // Sets the game up again after the restart, so the next round can enter.
        arena::PrepareGame();
    }
}

TEST_F(StoryCommands, EveryWayOutOfAStoryStageSavesItsClearAndLeadsOn) {
    using GameSate = CommonDefine::GameSate;
    // One way out of a stage. heroStays says whether he is still active shortly after the command,
    // and an empty state stands for Battle.
    struct Case {
        const char* call;
        bool heroStays;
        const char* scene;  // that the next stage is played in at once, or none: the map comes first
        std::optional<GameSate> state;
    };
    const Case cases[] = {
        {"FadeInResult", true, nullptr, {}},         {"StoryChapter_Clear", false, nullptr, {}},
        {"FadeInBossStage", true, "Dungeon", {}},    {"StoryChapter_1_6", true, "Town", GameSate::Town},
        {"StoryChapter_1_10", false, "Dungeon", {}}, {"StoryChapter_Boss", false, "Arena", {}},
    };
    constexpr int kChapter = 1;
    constexpr int kBossStage = 4;
    // Every command is tried in an ordinary stage and in the boss stage, where the chapter ends
    // and the scene named in the row no longer applies.
    for (const int stage : {2, kBossStage}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} in stage {}", each.call, stage));
            Enter();
            UserData::SetStoryChapter(kChapter);
            // The stages before this one are marked as cleared, as they would be for a player who
            // had got this far. In stage 2 those are 0 and 1.
            for (int before = 0; before < stage; ++before) UserData::GetStageData(before).IsClear = true;
            UserData::s_CurStageIndex = stage;
            CommonDefine::curState = GameSate::Battle;
            Play(each.call);
            Step(8);
            EXPECT_EQ(apro()->object()->activeSelf(), each.heroStays);
            // Eight frames in, the command has run but the clear must not be saved yet.
            EXPECT_FALSE(UserData::IsStoryChapterClear(kChapter, stage)) << "before the screen is covered";
            if (each.scene && stage != kBossStage) {
                // The object built by Play belongs to the old scene, so its disappearance shows
                // that the next one has been loaded.
                ASSERT_TRUE(StepUntil([] { return !scene::Find("Scene"); }, 5.0f));
                EXPECT_EQ(scene::Active().name(), each.scene);
                // In the town, the chapter's next entry starts there.
                if (each.state == GameSate::Town) UserData::SetStoryChapter(kChapter);
                // Moving on raises the index by one, so stage 2 leads to stage 3.
                EXPECT_EQ(UserData::s_CurStageIndex, stage + 1);
                EXPECT_EQ(CommonDefine::curState, each.state.value_or(GameSate::Battle));
            } else {
                // The stage's own end: the map, or after the boss the result, which leads to the town.
                StepSeconds(2.0f);
                EXPECT_TRUE(scene::Find("Scene"));
                EXPECT_EQ(Cover(), 1.0f);
                // The two panels have different types, and both are cast to their base so that the
                // conditional has a single type.
                const Ref<BasePopup> next =
                    stage == kBossStage ? PopupUI::Instance()->GetHiddenPanel<UIPanelPopupStageResult>().As<BasePopup>()
                                        : PopupUI::Instance()->GetHiddenPanel<UIPanelPopupStageMap>().As<BasePopup>();
                EXPECT_TRUE(next && next->IsOpen());
                EXPECT_EQ(CommonDefine::curState, GameSate::Battle);
            }
            EXPECT_TRUE(UserData::IsStoryChapterClear(kChapter, stage));
            // Rows share the account, and a clear left over from this one would make the next
            // row's checks meaningless.
            UserData::User().dicStageData.clear();
        }
    }
}

TEST_F(StoryCommands, TheScriptedWayToTownIsAnEndingThatOnlyTheFirstEndingWins) {
    const auto gameOverShown = [] {
        const Ref<UIPanelPopupGameOver> popup = PopupUI::Instance()->GetHiddenPanel<UIPanelPopupGameOver>();
        return popup && popup->IsOpen();
    };
    // Taken first, the way out holds off a death in its fade.
    Play("ClearStageTown");
    // Enough frames for the way out to have begun but not to have reached the town, so the
    // game-over request falls into the fade.
    Step(8);
    hud()->ShowGameOver();
    EXPECT_FALSE(gameOverShown());
    ASSERT_TRUE(StepUntil([] { return scene::Active().name() == "Town"; }, 5.0f));

    // After a death it leaves the game-over screen standing and the account as it was.
    Enter();
    // This time the death comes first, so the command must leave the scene, the tutorial step and
    // the screen cover alone.
    InGameManager::Instance()->isGameOver = true;
    hud()->ShowGameOver();
    const StoryTutoEvent step = UserData::User().curTutoEvent;
    Play("ClearStageTown");
    StepSeconds(2.0f);
    EXPECT_TRUE(gameOverShown());
    EXPECT_EQ(scene::Active().name(), "Arena");
    EXPECT_EQ(UserData::User().curTutoEvent, step);
    EXPECT_EQ(Cover(), 0.0f);
}

}  // namespace
