/*
 * Covers story commands called straight on their component, without a scene step to fire them, and
 * the story's triggers, portal and start-up. Commands builds a small trigger with marker children;
 * the tests call it and then read the account, the heroes' positions or the Answer child that
 * reports a finished command. The longer tests move the heroes through a chain of triggers or load
 * a whole scene and follow it until the story begins.
 */
#include "battle_ui/popup/popup_ui.h"
#include "dungeon/camera/camera_move.h"
#include "dungeon/dungeon_piece_test.h"
#include "dungeon/events/event_boss_trigger.h"
#include "dungeon/story/event_area.h"
#include "dungeon/story/event_story_trigger.h"
#include "foundation/table/data_table_helper.h"
#include "platform/particles/particle_system.h"

namespace {

class Story : public DungeonPieceTest {
protected:
    Story() { Enter(); }

    // Builds a new trigger on every call, so nothing remembered by an earlier component carries
    // over; what lasts between calls is in the account and the run. Him serves both as target and
    // as warp point, so the two cannot be told apart here.
    static Ref<EventStoryTrigger> Commands() {
        return Build(R"(
components: {EventStoryTrigger: {obj: ./Her, trTarget: ./Him, trWarpPoint: ./Him, evnetTrigger: [{target: ./Answer, call: SetActive, with: true}]}}
children: [{name: Her, position: [5, 0, 5]}, {name: Him, position: [-5, 0, 5]}, {name: Answer, active: false}])")
            ->GetComponent<EventStoryTrigger>();
    }
};

TEST_F(Story, AGiftWeaponIsWornOnceEvenWithoutAPassive) {
    const auto before = UserData::GetWeapon();
    Commands()->EquipChange(2);
    EXPECT_EQ(UserData::GetWeapon()->ID, 2u);
    EXPECT_EQ(UserData::GetWeapon()->Enchant, 2);
    EXPECT_FALSE(before->IsEquip);
    // The old weapon is already in his possession, so offering it as a gift must change nothing,
    // and the new one stays in his hand.
    Commands()->EquipChange(static_cast<int>(before->ID));
    EXPECT_EQ(UserData::GetWeapon()->ID, 2u);
}

TEST_F(Story, TheBowAndTheGunsAreGivenOnceHoweverOftenTheirScenesArePlayed) {
    constexpr uint32_t kBow = 46, kGuns = 47;
    // Each call uses a fresh trigger, so the second round can be recognised as a repeat just from
    // what the run or account remembers.
    for (int time = 0; time < 2; ++time) {
        Commands()->RewardEquipItem(static_cast<int>(kBow));
        Commands()->StoryChapter_1_5(0.0f);
    }
    EXPECT_EQ(UserData::GetGoodsItemCount(kBow), 1);
    EXPECT_EQ(UserData::GetGoodsItemCount(kGuns), 1);
    EXPECT_TRUE(hud()->IsGun());
}

TEST_F(Story, AGiftBuffDisplacesThoseOfItsCostOnlyFromTheFourthOn) {
    const auto cost = DataTableHelper::GetAishaBuff(2).Cost;
    std::vector<uint32_t> alike;
    // Collects four buffs that cost the same as buff 2, beginning with buff 2 itself. The loop has
    // no other end, so the table must hold at least four of that cost.
    for (uint32_t id = 2; alike.size() < 4; ++id) {
        if (DataTableHelper::GetAishaBuff(id).Cost == cost) alike.push_back(id);
    }
    const auto equipped = [] {
        return std::ranges::count_if(UserData::AishaActiveBuff(), [](auto& entry) { return entry.second->IsEquip; });
    };
    // Three of equal cost may be worn side by side. The fourth takes off the other three and
    // remains alone, so the count goes from 3 to 1.
    for (const uint32_t id : std::span(alike).first(3)) Commands()->AddAishaBuff(static_cast<int>(id));
    EXPECT_EQ(equipped(), 3);
    Commands()->AddAishaBuff(static_cast<int>(alike[3]));
    EXPECT_EQ(equipped(), 1);
}

TEST_F(Story, ScenesPutTheHeroesInTheirPlaces) {
    Commands()->StoryChapter_2_3(0.0f);
    StepSeconds(1.0f);
    EXPECT_VECTOR_NEAR(aisha()->_position(), Vector3(5, 0, 5), 0.3);
    EXPECT_VECTOR_NEAR(apro()->_position(), Vector3(-5, 0, 5), 0.3);

    Enter();
    aisha()->isEventMove(true);  // as after the walk of a step
    Commands()->StoryChapter_0_0(2.0f);
    // Slightly longer than the 2 seconds passed to the command. She must end at the Him marker at
    // (-5, 0, 5), not at her own.
    StepSeconds(2.2f);
    EXPECT_VECTOR_NEAR(aisha()->_position(), Vector3(-5, 0, 5), 0.5);
}

TEST_F(Story, TheBossClearPortalGlowsFromItsStartAndTakesBothHeroesOffTheStage) {
    const Ref<SceneObject> portal = Build(R"(
components:
  ParticleSystem: {rate: 20, duration: 1, loop: true}
  EventClearTrigger: {ParticlPortal: .})");
    Step(2);
    EXPECT_TRUE(portal->GetComponent<ParticleSystem>()->isPlaying());
    // A delay of zero has to act within the call, as no frame passes before the heroes are
    // checked.
    portal->GetComponent<EventClearTrigger>()->BossClear(0.0f);
    EXPECT_FALSE(apro()->object()->activeSelf());
    EXPECT_FALSE(aisha()->object()->activeSelf());
}

TEST_F(Story, TheTownsPopupsOpenInADungeonAndAnswerWhenClosed) {
    using T = EventStoryTrigger;
    // Pairs a command with the panel it opens, by member pointer, so one loop can run them all.
    const std::pair<void (T::*)(), const char*> cases[] = {{&T::ShowEvetLibrayPopup, "UIPanelPopupLibrary"},
                                                           {&T::ShowEvetPassivePopup, "UIPanelPopupPassive"},
                                                           {&T::ShowEvetQuestPopup, "UIPanelPopupQuest"},
                                                           {&T::ShowTutoEnchant, "TutorialEnchant"},
                                                           {&T::ShowGhoulTownMessage, "UIPanelPopupGhoulMessage"}};
    for (const auto& [show, name] : cases) {
        SCOPED_TRACE(name);
        const Ref<T> commands = Commands();
        const Ref<SceneObject> answer = commands->transform()->Find("Answer")->object();
        ((*commands).*show)();
        Step(5);
        // An open popup must not have answered yet. The answer is due during Close itself, since
        // no frame is stepped in between.
        EXPECT_FALSE(answer->activeSelf());
        PopupUI::Instance()->GetPanel(name, false)->Close();
        EXPECT_TRUE(answer->activeSelf());
    }
}

TEST_F(Story, SheGoesOnAloneUntilASceneBringsHimBack) {
    // Three places in a row: Parting separates the heroes, Meeting plays a line and can be
    // skipped, and Return brings him back at its own position. Parting and Meeting have trigger
    // boxes, while Return has none and has to be set off by the story.
    Build(R"(
children:
  - {name: Parting, position: [-5, 0, 0], components: {BoxCollider: {size: 2, isTrigger: true}, StoryChapter3_Start: {}}}
  - name: Meeting
    position: [-5, 0, 6]
    components:
      BoxCollider: {size: 2, isTrigger: true}
      StoryChapter3: {listEvent: [{eCharType: AISHA, text: OPENING_LEAD}]}
  - name: Return
    position: [5, 0, 6]
    components: {StoryChapter3_End: {storySubEvent: ., m_trPos: .}, EventAreaSub: {listEvent: []}})");
    Step();
    // She walks in by herself, and from then on she is under the player's control, which
    // IsAutoPlay being false shows.
    WarpAisha({-5.0f, 0.0f, 0.0f});
    Step(6);
    EXPECT_FALSE(aisha()->IsAutoPlay);
    WarpAisha({-5.0f, 0.0f, 6.0f});
    StepSeconds(2.0f);
    PressWhenOffered("BtnSkip");
    // She goes back to playing by herself once the reunion has run. By then he must stand at the
    // Return marker and the camera must have its reunion view.
    ASSERT_TRUE(StepUntil([] { return aisha()->IsAutoPlay; }));
    EXPECT_VECTOR_NEAR(apro()->_position(), Vector3(5, 0, 6), 0.5);
    EXPECT_EQ(InGameManager::Instance()->GameCamera->view(), CameraMove::CameraView::BottomForward);
    EXPECT_TRUE(StepUntil([] { return apro()->curState() != AproPlayer::PlayerState::Story; }));
}

TEST_F(Story, ALineWithoutASpeakerIsAContentError) {
    const auto area = Build("components: {BoxCollider: {}, EventArea: {listEvent: [{text: OPENING_LEAD}]}}");
    // The error comes from Validate, so content like this can be rejected without playing the
    // scene.
    EXPECT_THAT(ErrorOf([&] { area->GetComponent<EventArea>()->Validate(); }), testing::HasSubstr("has no speaker"));
}

using StoryStartUp = ArenaTest;

TEST_F(StoryStartUp, WithoutAGeneratorTheLevelIsReadyAtOnceAndTheStoryStartsOnceTheHeroesStand) {
    // A complete scene of its own, because the start-up is under test and the heroes must not be
    // there beforehand. The opening story does nothing but switch Told on, which makes its
    // progress visible.
    AddContent("scenes/StoryStartUp.yaml", R"(
extends: Arena
children:
  - name: Marks
    children: [{name: Bridge, components: {ObjectBridge: {}}}, {name: Told, active: false}]
  - {name: Opening, components: {EventAreaSub: {listEvent: [{evnetTrigger: [{target: ../Marks/Told, call: SetActive, with: true}]}]}}}
  - name: StartGamePlay
    position: [2, 0, 3]
    components:
      StartGamePlay:
        assetApro: heroes/apro
        assetAish: heroes/aisha
        assetFxPool: heroes/fx_pool
        StoryEvent: ../Opening
        assetStart: stages/cemetery/chapter
        assetGhoul: stages/caves/chapter
        assetZombi: stages/mine/chapter
        assetSkeleton: stages/crypt/chapter)");
    LoadScene("StoryStartUp");
    const Ref<Transform> marks = scene::Find("Marks")->transform();
    const Ref<SceneObject> told = marks->Find("Told")->object();
    // The bridge must already be off right after loading, with no frame stepped.
    EXPECT_FALSE(marks->Find("Bridge")->object()->activeSelf());

    // The player pointer is tested first, as it is empty until the heroes have been created.
    const auto areActive = [] {
        const Ref<InGameManager> run = InGameManager::Instance();
        return run->m_Player && run->m_Player->object()->activeSelf() && run->m_Aisha->object()->activeSelf();
    };
    ASSERT_TRUE(StepUntil(areActive, 5.0f));
    EXPECT_VECTOR_NEAR(apro()->_position(), Vector3(2, 0, 3), 0.01);
    // She appears half a unit to his left: the start lies at x 2, and she stands at 1.5.
    EXPECT_VECTOR_NEAR(aisha()->_position(), Vector3(1.5, 0, 3), 0.1);
    const Ref<SceneObject> stick = hud()->transform()->Find("**/JoyStick")->object();
    EXPECT_TRUE(stick->activeInHierarchy());
    EXPECT_FALSE(told->activeSelf());
    // The story takes the stick away a frame after it has started.
    int frames = 0;
    // Counts the frames until the stick goes, and the limit of 60 keeps a stick that stays from
    // hanging the test. The count is turned into seconds and must come to 0.15, give or take two
    // and a half frames.
    for (; stick->activeInHierarchy() && frames < 60; ++frames) Step();
    EXPECT_NEAR(static_cast<float>(frames) * Clock::kFrameSeconds, 0.15f, 2.5f * Clock::kFrameSeconds);
    EXPECT_TRUE(StepUntil([&] { return told->activeSelf(); }, 1.0f));
}

}  // namespace
