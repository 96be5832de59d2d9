/*
 * Plays the HUD in a calm arena and checks what it shows: speech bubbles, message lines, the
 * stick, the hand and gun buttons, the combo, banners and bars. A test sets the heroes, the camera
 * or UserData directly, steps the game so that the HUD can follow, and reads positions, texts and
 * colours back from the scene tree. Many checks depend on exact waits, because lines, charges and
 * cool-downs run on game time. Layout checks compare screen rectangles of bubbles, buttons and
 * words with those of the figures.
 */
#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/ui_fill_amount.h"
#include "battle_ui/hud/ui_player_hp.h"
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_helpers.h"
#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "battle_ui/run_popups/banners.h"
#include "battle_ui/tutorials/gesture_tutorials.h"
#include "foundation/common/figure_on_screen.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "playtest/screen.h"
#include "support/arena_test.h"

namespace {

class HudTest : public ArenaTest {
protected:
    HudTest() { EnterCalm(); }
};

TEST_F(HudTest, ALineAskedForDuringAnotherCompletesTheFirst) {
    // Each callback adds its number when its line completes, so the vector shows both that the two
    // ran once and in what order.
    std::vector<int> finished;
    hud()->ShowDialog("The first line is a long one.", apro()->transform(),
                      Bind(hud(), [&] { finished.push_back(1); }));
    Step(5);
    // Five frames in, the first line is still running, so the second really does cut into it.
    EXPECT_TRUE(finished.empty());
    hud()->ShowDialog("Second.", aisha()->transform(), Bind(hud(), [&] { finished.push_back(2); }));
    StepSeconds(10.0f);
    EXPECT_THAT(finished, testing::ElementsAre(1, 2));
}

TEST_F(HudTest, ABubbleStandsOverItsSpeakerClearOfTheOthersAndFollowsHim) {
    const Ref<RectTransform> body = hud()->transform()->Find("**/Dialog/Body")->rectTransform();
    const auto figure = [](Ref<Transform> who) { return FigureOf(*Camera::Main(), *who)->box; };
    // The overlap of two boxes runs from the larger min to the smaller max, and must have some
    // extent on both axes. The comparison is strict, so boxes that only touch do not overlap: 0 to
    // 10 and 10 to 20 give 10 < 10, which is false.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
    };

    // She stands just behind him, where a bubble over his head would lie on her.
    aisha()->transform()->position(apro()->_position() + Vector3(0.3f, 0.0f, 1.2f));
    StepSeconds(0.5f);
    hud()->ShowDialog("Stay behind me.", apro()->transform());
    Step();
    EXPECT_FALSE(overlaps(body->screenRect(), figure(apro()->transform())));
    EXPECT_FALSE(overlaps(body->screenRect(), figure(aisha()->transform())));

    // He walks on while he speaks: the bubble goes with him.
    const float before = body->screenRect().center().x - figure(apro()->transform()).center().x;
    apro()->_position(apro()->_position() + Vector3(2.0f, 0.0f, 0.0f));
    Step();
    EXPECT_NEAR(body->screenRect().center().x - figure(apro()->transform()).center().x, before, 40.0f);
    EXPECT_FALSE(overlaps(body->screenRect(), figure(apro()->transform())));

    // Near the top of the screen there is no room over his head: it hangs under his feet.
    hud()->DialogHide();
    // The camera is tied to a fixed object from here on. The loop below needs that: it walks him
    // forward until his feet pass 1450 on the screen, which a camera that went along with him
    // could prevent.
    InGameManager::Instance()->SetCameraMove(scene::Find("Level")->transform());
    StepSeconds(1.0f);
    while (figure(apro()->transform()).min.y < 1450.0f) apro()->_position(apro()->_position() + math::kForward * 0.25f);
    const Vector3 nearTop = apro()->_position();
    // Moves her away, down and to the left, so that she does not bear on where his bubble goes.
    aisha()->transform()->position({nearTop.x - 3.0f, 0.0f, nearTop.z - 3.0f});
    Step();
    hud()->ShowDialog("Up here.", apro()->transform());
    Step();
    EXPECT_LT(body->screenRect().max.y, figure(apro()->transform()).min.y);
    EXPECT_LT(body->screenRect().max.y, kScreenHeight);
}

// Wherever he stands as an award shows, his bubble takes a place clear of its words, which are read first.
TEST_F(HudTest, ABubbleKeepsClearOfTheWordsOfAnAwardThatShows) {
    const Ref<RectTransform> body = hud()->transform()->Find("**/Dialog/Body")->rectTransform();
    const auto banner = PopupUI::Instance()->GetPanel<UIPanelPopupReward>("UIPanelPopupReward", false);
    InGameManager::Instance()->SetCameraMove(scene::Find("Level")->transform());
    StepSeconds(1.0f);
    const Vector3 start = apro()->_position();
    int tried = 0;
    // Tries 17 places from 4 m behind his start to 4 m ahead. Steps of 0.5 are exact in a float,
    // so the last place, 4.0, is reached.
    for (float forward = -4.0f; forward <= 4.0f; forward += 0.5f) {
        apro()->_position(start + math::kForward * forward);
        aisha()->transform()->position(apro()->_position() + Vector3(-3.0f, 0.0f, -3.0f));
        hud()->ShowReward(1, 3);
        hud()->ShowDialog("First, back to the fire.", apro()->transform());
        Step(2);
        ASSERT_TRUE(banner->object()->activeInHierarchy());
        for (const Ref<Text>& text : banner->GetComponentsInChildren<Text>()) {
            // A label without text has no words to cover, so it is not counted as tried.
            if (text->text().empty()) continue;
            ++tried;
            EXPECT_EQ(OverlapArea(body->screenRect(), text->rectTransform()->screenRect()), 0.0f)
                << "\"" << text->text() << "\" with him " << forward << " m on";
        }
        // Bubble and banner are both put away before the next place, so that each round has to
        // find a spot anew.
        hud()->DialogHide();
        banner->InActive();
        Step();
    }
    // Without a single label the loop above would check nothing and still pass.
    EXPECT_GT(tried, 0);
}

TEST_F(HudTest, ABubbleStandsOverTheRealHeadOfATallSpeaker) {
    const Ref<RectTransform> body = hud()->transform()->Find("**/Dialog/Body")->rectTransform();
    const Ref<Monster> boss = SpawnMonster(MonsterType::GhoulBoss, {0.0f, 0.0f, 3.0f});
    apro()->_position({-3.0f, 0.0f, 0.0f});
    StepSeconds(0.5f);
    hud()->ShowDialog("You will not pass.", boss->transform());
    Step();
    const FigureOnScreen seen = *FigureOf(*Camera::Main(), *boss->transform());
    // Taller than a man by far: a bubble at a man's height would lie on its chest.
    const Vector2 manHigh(Camera::Main()->WorldToScreenPoint(boss->_position() + Vector3(0.0f, 3.0f, 0.0f)));
    // Makes sure that the boss really rises above the 3 m mark, without which the bubble checks
    // would say nothing about tall speakers.
    EXPECT_GT(seen.head.y, manHigh.y);
    const Rect bubble = body->screenRect();
    EXPECT_EQ(OverlapArea(bubble, seen.box), 0.0f);
    EXPECT_EQ(OverlapArea(bubble, FigureOf(*Camera::Main(), *apro()->transform())->box), 0.0f);
}

TEST_F(HudTest, ACutInKeepsTheHeroesClearOfTheButtons) {
    // The camera turns to a point up and to the left of him, which would leave him under the hand button.
    const Ref<Transform> point = Build("{name: Point}")->transform();
    point->position(apro()->_position() + Vector3(-4.0f, 0.0f, 5.0f));
    InGameManager::Instance()->SetCameraMove(point);
    // The boxes are measured only after two seconds, when the camera has had time to turn.
    StepSeconds(2.0f);
    const Ref<Transform> heroes[] = {apro()->transform(), aisha()->transform()};
    for (const Rect& hero : FigureBoxes(*Camera::Main(), heroes)) {
        for (const Rect& button : hud()->ButtonAreas()) EXPECT_EQ(OverlapArea(hero, button), 0.0f);
    }
}

TEST_F(HudTest, TheRestingStickFadesWhereItWouldHideAHero) {
    hud()->ActiveJoySick(true);
    const Ref<RectTransform> stick = hud()->transform()->Find("**/JoyStick/Base")->rectTransform();
    const Ref<Image> look = stick->GetComponent<Image>();
    // The camera holds still while he walks down the screen onto the stick.
    const Ref<Transform> point = Build("{name: Point}")->transform();
    point->position(apro()->_position());
    InGameManager::Instance()->SetCameraMove(point);
    // She is kept off to the side, so that only he can come to lie over the stick.
    aisha()->transform()->position(apro()->_position() + Vector3(3.0f, 0.0f, 3.0f));
    StepSeconds(1.0f);
    // The colour at rest, taken while he is clear of the stick, is the measure for both the fading
    // and the return.
    const float clear = look->color().a;
    const auto onStick = [&] {
        return OverlapArea(FigureOf(*Camera::Main(), *apro()->transform())->box, stick->screenRect()) > 0.0f;
    };
    // Walks him down 0.1 m at a time until his figure meets the stick. The count caps the walk at
    // 20 m, and the check after it fails the test if he never got there.
    for (int step = 0; step < 200 && !onStick(); ++step) apro()->_position(apro()->_position() - math::kForward * 0.1f);
    ASSERT_TRUE(onStick());
    StepSeconds(0.5f);
    EXPECT_LT(look->color().a, clear / 2.0f);
    apro()->_position(point->position());
    StepSeconds(0.5f);
    // Once he is off the stick the look must be back in full, hence the exact comparison.
    EXPECT_EQ(look->color().a, clear);
}

TEST_F(HudTest, TapToGoOnShowsOnlyWhileATapWouldReachIt) {
    const Ref<SceneObject> hint = hud()->transform()->Find("**/BtnSkip/Hint")->object();
    hud()->ActiveSkip();
    Step();
    EXPECT_TRUE(hint->activeInHierarchy());
    // A lesson over the line takes the touches: the words would ask for a tap that cannot go on.
    const Ref<UIPanelPopupTutoBtnHand> lesson = PopupUI::Instance()->GetPanel<UIPanelPopupTutoBtnHand>();
    Step();
    EXPECT_FALSE(hint->activeInHierarchy());
    // Closing the lesson has to bring the words back without a new call to ActiveSkip.
    lesson->Close();
    Step();
    EXPECT_TRUE(hint->activeInHierarchy());
}

TEST_F(HudTest, MessageLinesTakeTheHighestFreePlaceAndNeverLieOverEachOther) {
    const Ref<BattleSystemMessage> feed = BattleSystemMessage::Instance();
    // Gives the heights of the lines on show from the top down. They are sorted because the order
    // of the components need not be the order of the places.
    const auto places = [&] {
        std::vector<float> shown;
        for (const auto& line : feed->GetComponentsInChildren<BattleSystemMessageSlot>()) {
            shown.push_back(line->transform()->localPosition().y);
        }
        std::ranges::sort(shown, std::greater());
        return shown;
    };
    // The lines come at 0, 0.5, 1 and 1.5 s. The first three fill the places, and the fourth finds
    // none free and is not shown.
    for (const char* text : {"A", "B", "C", "dropped"}) {
        feed->ShowMessageApro(text);
        StepSeconds(0.5f);
    }
    EXPECT_THAT(places(), testing::ElementsAre(0.0f, -85.0f, -170.0f));
    // The clock now stands at 3.1 s. The line from 0 s has gone while those from 0.5 and 1 s still
    // show, so D must go to the top and not below them.
    StepSeconds(1.1f);  // the first line is over, and its place at the top is taken again
    feed->ShowMessageAisha("D");
    EXPECT_THAT(places(), testing::ElementsAre(0.0f, -85.0f, -170.0f));
    // At 3.6 s the line from 0.5 s has gone too and leaves a gap in the middle, which E must fill.
    StepSeconds(0.5f);  // the second is over, while the new top line still shows
    feed->ShowMessageAisha("E");
    EXPECT_THAT(places(), testing::ElementsAre(0.0f, -85.0f, -170.0f));
}

// His own routine is held back, so that he stays where he is and in the state that he is given.
TEST_F(HudTest, HoldingTheStickAmongMonstersWithNoBlowBringsTheCompanionsWordToLetGo) {
    const std::string hint = Localized("UI_HINT_LET_GO_TO_STRIKE");
    const auto told = [&] {
        int lines = 0;
        for (const Ref<Text>& text : BattleSystemMessage::Instance()->GetComponentsInChildren<Text>()) {
            lines += text->object()->activeInHierarchy() && text->text() == hint;
        }
        return lines;
    };
    // Presses and then drags 160 pixels to the right, with a step after each so that the game sees
    // a touch that moves. The finger is never lifted in this test.
    const auto hold = [] {
        input::Press({540, 600});
        Step();
        input::Move({700, 600});
        Step();
    };
    // The step between the two states gives the hint a frame in which to see the blow. Setting
    // MOVE straight after ATTACK would leave nothing to notice.
    const auto strike = [] {
        apro()->curState(AproPlayer::PlayerState::ATTACK);
        Step();
        apro()->curState(AproPlayer::PlayerState::MOVE);
    };

    const Ref<Monster> monster = SpawnDummy({0.0f, 0.0f, 8.0f});
    Fight();
    apro()->StopUpdateRoutine();
    apro()->curState(AproPlayer::PlayerState::MOVE);
    hold();
    StepSeconds(3.0f);
    EXPECT_EQ(told(), 0) << "no monster near";

    // Brings the monster from 8 m to 2 m. The count starts only now, as the 3 s held before it
    // brought no line.
    monster->_position({0.0f, 0.0f, 2.0f});
    StepSeconds(1.5f);
    EXPECT_EQ(told(), 0) << "a moment among them";
    StepSeconds(1.0f);
    EXPECT_EQ(told(), 1);
    StepSeconds(3.0f);
    EXPECT_EQ(told(), 0) << "the line has gone";
    // With the 3 s already waited, this makes a full repeat period since the line was first seen.
    StepSeconds(StrikeHint::kRepeatSeconds - 3.0f);
    EXPECT_EQ(told(), 1) << "said again";

    StepSeconds(3.0f);
    strike();
    // The same 1.5 s and 1 s as at the start: after a blow the wait runs its whole length again.
    StepSeconds(1.5f);
    EXPECT_EQ(told(), 0) << "a blow begins the count again";
    StepSeconds(1.0f);
    EXPECT_EQ(told(), 1);

    StepSeconds(3.0f);
    // The loop starts at 1 because the blow struck above is the first, so the total comes to
    // exactly kLearntBlows.
    for (int blow = 1; blow < StrikeHint::kLearntBlows; ++blow) strike();
    // Long enough for both a first line and a repeat, so silence here means that the hint has
    // stopped for good.
    StepSeconds(StrikeHint::kFirstSeconds + StrikeHint::kRepeatSeconds);
    EXPECT_EQ(told(), 0) << "learnt";
}

TEST_F(HudTest, TheHandButtonOutOfHerReachShakesAndSheSaysWhy) {
    const std::string line = Localized("UI_HAND_TOO_FAR");
    const auto said = [&] {
        for (const Ref<Text>& text : BattleSystemMessage::Instance()->GetComponentsInChildren<Text>()) {
            if (text->object()->activeInHierarchy() && text->text() == line) return true;
        }
        return false;
    };
    // Goes through the touch input at the button's place on the screen, so the tap also has to
    // reach the button there.
    const auto tapHand = [] {
        input::Press(playtest::ScreenPoint(playtest::Find("BtnHand")));
        Step();
        input::Release();
        Step();
    };
    const Ref<Transform> button = playtest::Find("BtnHand")->transform();
    const auto holding = [] { return InGameManager::Instance()->curHandState == CommonDefine::HandState::HandHold; };

    Warp({7.0f, 0.0f, 7.0f});
    tapHand();
    // A few frames into the shake the scale is away from 1. Measured after the whole second below,
    // it is at rest again.
    Step(3);
    EXPECT_FALSE(holding());
    EXPECT_NE(button->localScale(), Vector3(1.0f)) << "the button shakes";
    EXPECT_TRUE(said());
    StepSeconds(1.0f);
    EXPECT_EQ(button->localScale(), Vector3(1.0f)) << "and comes to rest";

    // Beside her the same tap takes her hand, and says nothing.
    StepSeconds(4.0f);
    // The first refusal must be gone by now, or the last check would find the old line and not a
    // new one.
    ASSERT_FALSE(said());
    Warp(aisha()->_position() + Vector3(1.0f, 0.0f, 0.0f));
    tapHand();
    EXPECT_TRUE(holding());
    EXPECT_FALSE(said());
}

TEST_F(HudTest, HitsCloseTogetherCountUpAndALapseEndsTheComboAndTheBurst) {
    const Ref<SceneObject> combo = hud()->transform()->Find("**/Combo")->object();
    const Ref<Text> count = combo->transform()->Find("Count")->GetComponent<Text>();
    // Nine hits with six frames between them, close enough for each to add to the count.
    for (int hit = 1; hit < 10; ++hit) {
        hud()->ShowCombo();
        Step(6);
    }
    EXPECT_EQ(count->text(), "9");
    const float stamina = UserData::Stamina();
    // Emptied first, so that the stamina given with the tenth hit can be read exactly as 1. The
    // old value is put back afterwards.
    UserData::Stamina(0.0f);
    hud()->ShowCombo();
    EXPECT_EQ(count->text(), "10");
    EXPECT_FLOAT_EQ(UserData::Stamina(), 1.0f);
    UserData::Stamina(stamina);

    apro()->SetBurstSkill(true);
    apro()->burstSkillLv = 2;
    // The combo must still stand 1.7 s after the tenth hit and be gone by 1.9 s. Its end also
    // takes the burst level from 2 back to 0, and the next hit counts from 1.
    StepSeconds(1.7f);
    EXPECT_TRUE(combo->activeSelf());
    StepSeconds(0.2f);  // 1.8 s after the last hit
    EXPECT_FALSE(combo->activeSelf());
    EXPECT_EQ(apro()->burstSkillLv, 0);
    hud()->ShowCombo();
    EXPECT_EQ(count->text(), "1");
}

TEST_F(HudTest, AGunChargeReloadsInTwoSecondsOutsideGunModeOnly) {
    const Ref<Text> count = hud()->transform()->Find("**/BtnGun/Count")->GetComponent<Text>();
    EXPECT_EQ(count->text(), "") << "a locked gun counts no charges";
    hud()->BtnGunUnLock();
    UserData::WindForceCount = 0;
    // Waits for the moment the first charge arrives and measures from there: 1.95 s later the
    // second is still due, and at 2.1 s it is in.
    ASSERT_TRUE(StepUntil([&] { return count->text() == "x1"; }, 3.0f));
    StepSeconds(1.95f);
    EXPECT_EQ(count->text(), "x1");
    StepSeconds(0.15f);
    EXPECT_EQ(count->text(), "x2");
    apro()->IsWindForce = true;
    // Longer than one reload, so a charge would have come if gun mode did not hold it back.
    StepSeconds(3.0f);
    EXPECT_EQ(count->text(), "x2");
    apro()->IsWindForce = false;
}

TEST_F(HudTest, TheRewardBannerPaysAndLeavesAPopupsPauseAlone) {
    hud()->ShowReward(1, 3);
    EXPECT_EQ(UserData::User().dicMakeData.at(1), 3);
    const auto banner = PopupUI::Instance()->GetPanel<UIPanelPopupReward>("UIPanelPopupReward", false);
    EXPECT_TRUE(banner->object()->activeSelf());
    // This popup stops the game's time. The banner still has to leave by itself, so it cannot
    // depend on scaled time, and it must not set the time going again as it closes.
    PopupUI::Instance()->GetPanel<UIPanelPopupNotify>("UIPanelPopupNotify")->Active(0.0f);
    EXPECT_TRUE(StepUntil([&] { return !banner->object()->activeSelf(); }));
    EXPECT_EQ(Clock::timeScale(), 0.0f);
}

TEST_F(HudTest, ABarIsNeverNarrowerThanNothingNorWiderThanFull) {
    const auto bar = hud()->UIPlayerHp->GetComponentInChildren<UIFillAmount>();
    // Sets a share and reads the width of the fill at once, without a step. Shares below 0 or
    // above 1 are held to those ends, so 1.5 gives the same width as 1.
    const auto widthAt = [&](float share) {
        bar->SetFillAmount(share);
        return bar->transform()->Find("Fill")->rectTransform()->size().x;
    };
    const float full = widthAt(1.0f);
    EXPECT_EQ(widthAt(-0.3f), 0.0f);
    EXPECT_FLOAT_EQ(widthAt(0.5f), full / 2);
    EXPECT_EQ(widthAt(1.5f), full);
}

TEST_F(HudTest, APassiveWithACoolDownIsReadyAgainOnlyAfterIt) {
    const auto& row = DataTableHelper::GetItemPassiveBuff(static_cast<uint32_t>(eItemPassive::LIGHTNINGSTORM));
    // The passive is not held yet, so there is nothing to use.
    EXPECT_FALSE(hud()->UsePassiveSkill(row.Type));
    hud()->UpdateBuff(row);
    // A use that succeeds also starts the cool-down.
    EXPECT_TRUE(hud()->UsePassiveSkill(row.Type));
    StepSeconds(static_cast<float>(row.CoolTime) - 0.2f);
    // Asked 0.2 s too early, it is refused. The refusal must not start the cool-down again, or the
    // question 0.4 s later would be refused as well.
    EXPECT_FALSE(hud()->UsePassiveSkill(row.Type));
    StepSeconds(0.4f);
    EXPECT_TRUE(hud()->UsePassiveSkill(row.Type));
}

}  // namespace

namespace danger {

// Counts the lines on show whose text is exactly the one given. It takes finished text rather than
// a key, so that formatted messages can be looked for too.
int LinesSaying(std::string_view said) {
    int lines = 0;
    for (const Ref<Text>& text : BattleSystemMessage::Instance()->GetComponentsInChildren<Text>()) {
        lines += text->object()->activeInHierarchy() && text->text() == said;
    }
    return lines;
}

Ref<Image> Bar(std::string_view path) {
    return UIGameManager::Instance()->transform()->Find(path)->GetComponent<Image>();
}

}  // namespace danger

TEST_F(HudTest, LowHpBeatsRedAtTheEdgesAndOnHisBarAndTheCompanionCallsOutOnceAFall) {
    const Ref<SceneObject> edges = hud()->transform()->Find("**/Danger/Edges")->object();
    const Ref<Image> bar = danger::Bar("**/Bars/Fighter/Hp/Fill");
    // Taken while he is still healthy, as the beat changes the bar's colour later on.
    const Color own = bar->color();
    const std::string call = Localized("UI_BATTLE_MESSAGE_APRO_LOW");
    const auto setShare = [](float share) { UserData::HP(UserData::MaxHp() * share); };

    setShare(0.5f);
    StepSeconds(0.5f);
    EXPECT_FALSE(edges->activeInHierarchy());
    EXPECT_EQ(danger::LinesSaying(call), 0);

    // A quarter is below the mark and the half before it above, so the warning starts somewhere
    // between the two.
    setShare(0.25f);
    StepSeconds(0.2f);
    ASSERT_TRUE(edges->activeInHierarchy());
    EXPECT_GT(edges->GetComponent<CanvasGroup>()->alpha(), 0.0f);
    EXPECT_NE(bar->color(), own);
    EXPECT_EQ(danger::LinesSaying(call), 1);

    // Wavering about the mark says nothing more; only a real recovery lets a new fall be told.
    setShare(0.4f);
    StepSeconds(0.2f);
    setShare(0.2f);
    StepSeconds(3.5f);
    EXPECT_EQ(danger::LinesSaying(call), 0);
    // Four fifths counts as a recovery, and so the next fall is called out again.
    setShare(0.8f);
    StepSeconds(0.2f);
    setShare(0.2f);
    StepSeconds(0.2f);
    EXPECT_EQ(danger::LinesSaying(call), 1);

    // Healed, the edges ebb away and the bar takes its own colour again.
    setShare(1.0f);
    // The edges fade out over some time, so their absence is checked only after a second.
    StepSeconds(1.0f);
    EXPECT_FALSE(edges->activeInHierarchy());
    EXPECT_EQ(bar->color(), own);

    // A fallen fighter is past warning.
    setShare(0.0f);
    StepSeconds(0.2f);
    EXPECT_FALSE(edges->activeInHierarchy());
}

TEST_F(HudTest, ALowCurseGaugeFlashesHerBarAndHerCryAndAnAwakenedCurseIsNamedWithWhatItDoes) {
    const Ref<Image> bar = danger::Bar("**/Bars/Companion/Curse/Fill");
    const Color own = bar->color();
    const std::string cry = Localized("UI_BATTLE_MESSAGE_AISHA_LOW");

    UserData::HpAisha(UserData::MaxHpAisha() * 0.25f);
    StepSeconds(0.2f);
    EXPECT_NE(bar->color(), own);
    EXPECT_EQ(danger::LinesSaying(cry), 1);
    // The red edges belong to his health alone: her low gauge shows on her own bar.
    EXPECT_FALSE(hud()->transform()->Find("**/Danger/Edges")->object()->activeInHierarchy());

    // Lets her cry leave the feed before the curse is announced.
    StepSeconds(3.5f);
    // Adding the whole of her maximum is more than the quarter that is left, so a curse is sure to
    // awaken.
    hud()->AddCurse(UserData::MaxHpAisha());
    Step();
    const StageCurseEntity* awakened = nullptr;
    // The test does not know beforehand which curse will come, so it looks for the one now marked
    // in UserData.
    for (const StageCurseEntity& curse : DataTableHelper::GetListStageCures()) {
        if (UserData::GetDicCurse(curse.ID)) awakened = &curse;
    }
    ASSERT_NE(awakened, nullptr);
    EXPECT_EQ(danger::LinesSaying(FormatText(Localized("UI_BATTLE_CURSE_AWAKENED"), Localized(awakened->Name),
                                             Localized(awakened->Desc))),
              1);
    // With the gauge spent the curse has come: her bar has nothing left to warn of.
    StepSeconds(0.2f);
    EXPECT_EQ(bar->color(), own);
}
