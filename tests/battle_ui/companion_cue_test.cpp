/*
 * Drives the HUD's cue for the companion: an arrow that marks her, and the lines she calls out.
 * Each test puts the two heroes at chosen places, lets frames pass, and then reads the arrow and
 * the message feed as the player would see them. The fixture lifts the leash that fetches him back
 * to her, and the tests about the leash put it back themselves. She stays put only after her own
 * routines are stopped, which Stand does.
 */
#include "battle_ui/hud/companion_cue.h"
#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/popup/ui_helpers.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/arena_test.h"

namespace {

class CompanionCueTest : public ArenaTest {
protected:
    CompanionCueTest() {
        EnterCalm();
        // With no limit to the distance, the heroes can be set far apart without the leash taking
        // hold of him.
        apro()->AishaDistanceInfinity();
    }

    static Ref<Transform> Arrow() { return hud()->transform()->Find("**/CompanionCue/Aisha"); }
    static bool ArrowShown() { return Arrow()->object()->activeInHierarchy(); }
    static Vector2 ScreenOf(const Vector3& world) { return Vector2(Camera::Main()->WorldToScreenPoint(world)); }

    // Counts the lines on show that say exactly the localized text of the key. Each match adds
    // one, so a line said twice at once gives 2 and fails a test that expects 1.
    static int Told(const char* key) {
        int lines = 0;
        for (const Ref<Text>& text : BattleSystemMessage::Instance()->GetComponentsInChildren<Text>()) {
            lines += text->object()->activeInHierarchy() && text->text() == Localized(key);
        }
        return lines;
    }

    /// Leaves her standing where she is put, whatever she would do by herself.
    static void Stand(const Vector3& position) {
        aisha()->StopAllRoutines();
        aisha()->pathFinder->Warp(position);
        Step();
    }
};

TEST_F(CompanionCueTest, ASpentCompanionIsMarkedAndCallsForHerHandWhichBeatsUntilItIsTaken) {
    UserData::IsRecoveryAishaHp(true);
    Stand({3.0f, 0.0f, -1.0f});
    const Ref<Transform> hand = hud()->transform()->Find("**/BtnHand");
    float largest = 0.0f;
    // The beat is sampled over 60 frames and its peak kept, since a single frame could catch the
    // hand at its resting size.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        largest = std::max(largest, hand->localScale().x);
    }
    ASSERT_TRUE(ArrowShown());
    // Over her head and clear of it, pointing down at her.
    const Vector2 head = ScreenOf(aisha()->_position() + math::kUp * 2.0f);
    const Vector2 above = ScreenOf(aisha()->_position() + math::kUp * 4.0f);
    EXPECT_NEAR(Arrow()->position().x, above.x, 40.0f);
    EXPECT_GT(Arrow()->position().y, head.y + 40.0f);
    EXPECT_NEAR(Arrow()->eulerAngles().z, 180.0f, 0.5f);
    EXPECT_GT(largest, 1.1f);
    EXPECT_EQ(Told("UI_HINT_AISHA_SPENT"), 1);

    // Not in a battle, which has its own business; and not once her hand is taken.
    Fight();
    Step();
    EXPECT_FALSE(ArrowShown());
    Fight(false);
    // The battle is over again here, so only the taken hand can account for the arrow's absence
    // below.
    Warp(aisha()->_position() + math::kLeft);
    aisha()->TrackingHold(true);
    Step();
    EXPECT_FALSE(ArrowShown());
}

TEST_F(CompanionCueTest, FarAndOutOfSightSheHasAnArrowAndAPushThatGetsNowhereBringsHerCall) {
    // Opposite corners, some 21 m apart, so that she is out of his sight.
    Warp({7.5f, 0.0f, 7.5f});
    Stand({-7.5f, 0.0f, -7.5f});
    StepSeconds(0.5f);
    ASSERT_TRUE(ArrowShown());
    // Towards her, down and to the left of the middle.
    EXPECT_LT(Arrow()->position().x, kScreenWidth / 2.0f);
    EXPECT_LT(Arrow()->position().y, kScreenHeight / 2.0f);
    // He has not pushed yet: distance alone brings the arrow but no call.
    EXPECT_EQ(Told("UI_HINT_AISHA_FAR"), 0);

    // Pushed into the corner's wall he gets nowhere.
    input::Press({540, 600});
    Step();
    // The drag runs 160 pixels right and 160 up, straight towards the corner he already stands in.
    input::Move({700, 760});
    // The two waits check half a second before the limit and half a second after it.
    StepSeconds(CompanionCue::kStalledSeconds - 0.5f);
    EXPECT_EQ(Told("UI_HINT_AISHA_FAR"), 0);
    StepSeconds(1.0f);
    EXPECT_EQ(Told("UI_HINT_AISHA_FAR"), 1);
    input::Release();
    Step();

    // Near her, in sight, nothing is said and nothing points.
    Warp(aisha()->_position() + Vector3(1.0f, 0.0f, 1.0f));
    StepSeconds(0.5f);
    EXPECT_FALSE(ArrowShown());
}

TEST_F(CompanionCueTest, WhileTheLeashWalksHimBackToHerTheArrowPointsToHerAndNotInAScene) {
    apro()->AishaDistanceDefault();
    Warp({8.0f, 0.0f, 8.0f});
    Stand({-8.0f, 0.0f, -8.0f});
    ASSERT_TRUE(StepUntil([] { return apro()->IsFetchingAisha(); }, 1.0f));
    // The fetch puts him in the Story state, in which the arrow is otherwise hidden. The end of
    // this test sets the same state without a fetch and expects no arrow, so the cue may not go by
    // the state alone.
    EXPECT_EQ(apro()->curState(), AproPlayer::PlayerState::Story);
    EXPECT_TRUE(ArrowShown());

    // Lifting the limit ends the fetch, which leaves the Story state set below as a plain scene.
    apro()->AishaDistanceInfinity();
    ASSERT_TRUE(StepUntil([] { return !apro()->IsFetchingAisha(); }, 2.0f));
    apro()->curState(AproPlayer::PlayerState::Story);
    Step();
    EXPECT_FALSE(ArrowShown());
}

// The leash stops a player who pushes on: he says why as he turns, and she calls at once.
TEST_F(CompanionCueTest, TheLeashSaysItsLineAsItTurnsHimAndHerCallComesAtOnce) {
    // Joins all the texts of the dialog into one string, and gives an empty one while the dialog
    // is hidden.
    const auto bubble = [] {
        const Ref<Transform> dialog = hud()->transform()->Find("**/Dialog");
        if (!dialog->object()->activeInHierarchy()) return std::string();
        std::string said;
        for (const Ref<Text>& text : dialog->GetComponentsInChildren<Text>()) said += text->text();
        return said;
    };
    // The same push is made twice, since the line she calls depends on whether she is spent.
    for (const bool spent : {false, true}) {
        UserData::IsRecoveryAishaHp(spent);
        apro()->AishaDistanceDefault();
        Warp({3.0f, 0.0f, 3.0f});
        Stand({-5.0f, 0.0f, -5.0f});
        StepSeconds(9.0f);  // past her last call
        // At about 11.3 m he is still within the leash, so the fetch that follows comes from the
        // push and not from the placing.
        ASSERT_FALSE(apro()->IsFetchingAisha());
        input::Press({540, 600});
        Step();
        input::Move({700, 760});  // away from her, past the leash's length
        ASSERT_TRUE(StepUntil([] { return apro()->IsFetchingAisha(); }, 3.0f)) << "spent " << spent;
        StepSeconds(0.4f);
        EXPECT_EQ(bubble(), "Where is Aisha?");
        EXPECT_EQ(Told(spent ? "UI_HINT_AISHA_SPENT" : "UI_HINT_AISHA_FAR"), 1) << "spent " << spent;
        // The fetch has to be over before the next round warps him, or it would carry on into that
        // round.
        ASSERT_TRUE(StepUntil([] { return !apro()->IsFetchingAisha(); }, 2.0f));
        input::Release();
        Step();
    }
}

TEST_F(CompanionCueTest, TheHandButtonOutOfReachIsAnsweredByHerAndInReachJoinsHands) {
    const Ref<Button> hand = hud()->transform()->Find("**/BtnHand")->GetComponent<Button>();
    Stand({5.0f, 0.0f, 0.0f});
    EXPECT_GT(ui::AppearanceOf(hand->object())->grey, 0.0f) << "out of reach it looks so before the tap";
    hand->onClick();
    Step();
    EXPECT_EQ(Told("UI_HAND_TOO_FAR"), 1);
    EXPECT_EQ(InGameManager::Instance()->curHandState, CommonDefine::HandState::Handloose);

    // Gives the refusal time to leave the screen, so that the count of 0 at the end speaks for the
    // second tap alone.
    StepSeconds(4.0f);
    Warp(aisha()->_position() + math::kLeft);
    Step();
    EXPECT_EQ(ui::AppearanceOf(hand->object())->grey, 0.0f);
    hand->onClick();
    Step();
    EXPECT_EQ(InGameManager::Instance()->curHandState, CommonDefine::HandState::HandHold);
    EXPECT_EQ(Told("UI_HAND_TOO_FAR"), 0);
}

}  // namespace
