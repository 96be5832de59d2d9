/*
 * Plays the lessons as a finger would and checks which touch closes them, when they begin to
 * listen and what they leave behind. Open shows a lesson at a given time scale, 0 for those that
 * stop the fight and 1 for those that let it run; Touch and Tap then send input one frame at a
 * time. Several lessons shake before they accept an answer, so the waits between touches are part
 * of what is tested.
 */
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/tutorials/gesture_tutorials.h"
#include "battle_ui/tutorials/ui_panel_popup_ghoul_message.h"
#include "battle_ui/tutorials/ui_slot_tuto_chat.h"
#include "foundation/common/figure_on_screen.h"
#include "heroes/input/character_move_joy_stick.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "playtest/screen.h"
#include "support/arena_test.h"

namespace {

class Tutorials : public ArenaTest {
protected:
    // A screen point for touches that are not aimed at a named control.
    static constexpr Vector2 kMiddle{540.0f, 700.0f};

    Tutorials() { EnterCalm(); }

    // The frame after Active lets the panel settle before a test touches or measures it.
    template <class Panel>
    static Ref<Panel> Open(float timeScale) {
        const Ref<Panel> panel = PopupUI::Instance()->GetHiddenPanel<Panel>();
        panel->Active(timeScale);
        Step();
        return panel;
    }

    // Press, move and release each get a frame of their own, so they are seen as separate events.
    // With no drag the move goes to the same point, which makes the touch a tap.
    static void Touch(Vector2 from, Vector2 drag = {}) {
        input::Press(from);
        Step();
        input::Move(from + drag);
        Step();
        input::Release();
        Step();
    }
    static void Tap(std::string_view object) { Touch(playtest::ScreenPoint(playtest::Find(object))); }
};

TEST_F(Tutorials, ADragClosesTheDragLessonsAndATapDoesNot) {
    const Ref<BasePopup> battle = Open<UIPanelPopupTutoBattle>(0.0f);
    Touch(kMiddle);
    EXPECT_TRUE(battle->_activeSelf());
    Touch(kMiddle, {200.0f, 0.0f});
    EXPECT_FALSE(battle->_activeSelf());
    EXPECT_EQ(Clock::timeScale(), 1.0f);

    // The card catches the flick, not the stick; he still rolls the way the finger went, not the way he walked.
    StepSeconds(1.0f);  // the drag that closed the first card goes on to the stick
    // Faces him the way the camera looks, a quarter turn from the drag to the right. A roll along
    // his own facing would give a dot product near 0, while the check asks for more than 0.99,
    // within about 8 degrees of the drag.
    apro()->transform()->eulerAngles({0.0f, Camera::Main()->transform()->eulerAngles().y, 0.0f});
    Open<UIPanelPopupTutoEvade>(1.0f);
    Touch(kMiddle, {200.0f, 0.0f});
    EXPECT_EQ(apro()->curState(), AproPlayer::PlayerState::Evade);
    EXPECT_GT(
        glm::dot(apro()->transform()->forward(), math::Normalized(math::Flat(Camera::Main()->transform()->right()))),
        0.99f);
}

TEST_F(Tutorials, TheComboLessonTakesADoubleTapOnlyAfterTheBadgeHasShaken) {
    SpawnDummy();
    const Ref<BasePopup> lesson = Open<UIPanelPopupTuto10Combo>(0.0f);
    // This tap falls while the badge shakes. It must not count as the first half of the double
    // tap, or the next one would close the lesson.
    Touch(kMiddle);
    StepSeconds(2.6f);
    EXPECT_TRUE(lesson->_activeSelf()) << "a tap while the badge shook counted";
    // The lesson holds the game still: two taps a second apart are a double tap, as a slow newcomer makes it.
    Touch(kMiddle);
    StepSeconds(1.0f);
    EXPECT_TRUE(lesson->_activeSelf());
    Touch(kMiddle);
    EXPECT_FALSE(lesson->_activeSelf());
    EXPECT_EQ(apro()->curState(), AproPlayer::PlayerState::ActiveSkill);
}

TEST_F(Tutorials, TheComboLessonsBadgeShowsTheCountWhereTheCounterIsAndTheComboGoesOn) {
    SpawnDummy();
    // Four hits before the lesson opens, so its badge has a count of its own to copy: the text
    // must read 4.
    for (int hit = 0; hit < 4; ++hit) hud()->ShowCombo();
    const Ref<RectTransform> counter = playtest::Find("Hud/Canvas/Combo")->rectTransform();
    const Ref<BasePopup> lesson = Open<UIPanelPopupTuto10Combo>(0.0f);
    const Ref<SceneObject> badge = lesson->transform()->Find("Combo")->object();
    EXPECT_EQ(badge->transform()->Find("Count")->GetComponent<Text>()->text(), "4");
    // Distance between the two centres in screen pixels; the badge has to cover the counter it
    // stands for.
    EXPECT_LT(glm::distance(badge->rectTransform()->screenRect().center(), counter->screenRect().center()), 40.0f);
    const Ref<Text> counted = counter->transform()->Find("Count")->GetComponent<Text>();
    EXPECT_FALSE(counted->enabled()) << "two counts show at once";

    StepSeconds(2.6f);
    Touch(kMiddle);
    Touch(kMiddle);
    ASSERT_FALSE(lesson->_activeSelf());
    Step();
    EXPECT_TRUE(counted->enabled());
    // The skill's own blows may have counted too; the lesson has not begun the count again.
    hud()->ShowCombo();
    // Four hits before and one now make 5, and the skill may have added more. A count begun again
    // by the lesson could fall short of that.
    EXPECT_GE(std::stoi(counted->text()), 5);
}

TEST_F(Tutorials, ALessonThatStopsTheFightFramesTheHeroesClearOfWhatItShows) {
    for (int hit = 0; hit < 2; ++hit) hud()->ShowCombo();
    const Rect corner = playtest::Find("Hud/Canvas/Combo")->rectTransform()->screenRect();
    // The camera looks away to the right, which leaves him in the counter's corner.
    const Ref<Transform> point = Build("{name: Point}")->transform();
    // Projects him anew on each call, so the result follows both his movement and the camera's.
    const auto box = [] { return FigureOf(*Camera::Main(), *apro()->transform())->box; };
    InGameManager::Instance()->SetCameraMove(point);
    // Tries points 1 to 7 to the right and 0 to 7 back until his box touches the counter's corner.
    // Both loops test the overlap, so the search ends with the camera still at the point that
    // worked.
    for (float right = 1.0f; right < 8.0f && OverlapArea(box(), corner) == 0.0f; right += 1.0f) {
        for (float back = 0.0f; back < 8.0f && OverlapArea(box(), corner) == 0.0f; back += 1.0f) {
            point->position(apro()->_position() + Vector3(right, 0.0f, -back));
            // The camera takes time to reach the new point; measured at once, the box would still
            // belong to the old view.
            StepSeconds(1.5f);
        }
    }
    // Without an overlap to begin with, the checks below would pass even if the lesson moved
    // nothing.
    ASSERT_GT(OverlapArea(box(), corner), 0.0f);
    const Ref<BasePopup> lesson = Open<UIPanelPopupTutoBattleStamina>(0.0f);
    for (const char* shown : {"Combo", "Bars", "Note"}) {
        EXPECT_EQ(OverlapArea(box(), lesson->transform()->Find(shown)->rectTransform()->screenRect()), 0.0f) << shown;
    }
}

TEST_F(Tutorials, TheStaminaLessonCannotBeClosedAtOnce) {
    const Ref<BasePopup> lesson = Open<UIPanelPopupTutoBattleStamina>(0.0f);
    StepSeconds(1.8f);
    EXPECT_TRUE(playtest::FindAll("OK").empty());
    // The button is absent after 1.8 seconds and must be there after 2.2, so a tap in the heat of
    // the fight cannot close the lesson.
    StepSeconds(0.4f);
    Tap("OK");
    EXPECT_FALSE(lesson->_activeSelf());
}

// The lessons that shake before what closes them comes up hold the game: a reader's tap ends the shaking at once.
TEST_F(Tutorials, ATapWhileALessonShakesBringsUpWhatItWaitsFor) {
    SpawnDummy();
    using Opening = Ref<BasePopup> (*)();
    // The lambdas capture nothing and so convert to plain function pointers; the cast to BasePopup
    // lets different lessons share one table.
    const std::pair<Opening, const char*> lessons[] = {
        {[] { return Ref<BasePopup>(Open<UIPanelPopupTutoBattleStamina>(0.0f)); }, "OK"},
        {[] { return Ref<BasePopup>(Open<UIPanelPopupTuto10Combo>(0.0f)); }, "TapArea"},
    };
    for (const auto& [open, revealed] : lessons) {
        const Ref<BasePopup> lesson = open();
        // Early in the shaking: the stamina test above finds no OK even after 1.8 seconds, so what
        // appears next is the tap's doing.
        StepSeconds(0.3f);
        ASSERT_TRUE(playtest::FindAll(revealed).empty()) << revealed;
        Touch(kMiddle);
        EXPECT_FALSE(playtest::FindAll(revealed).empty()) << revealed;
        EXPECT_TRUE(lesson->_activeSelf()) << "the tap that ended the shaking did more";
        // Ends this lesson's hold on the clock before the next one opens.
        lesson->Close();
        Step();
    }
}

TEST_F(Tutorials, TheHandLessonHealsAndJoinsHands) {
    InGameManager::Instance()->ChangeHandState(CommonDefine::HandState::Handloose);
    // Low health makes the healing visible. It is checked before the tap, because opening the
    // lesson is what heals.
    UserData::HP(5.0f);
    Open<UIPanelPopupTutoBtnHand>(1.0f);
    EXPECT_EQ(UserData::HP(), UserData::MaxHp());
    Tap("TakeHand");
    EXPECT_EQ(InGameManager::Instance()->curHandState, CommonDefine::HandState::HandHold);
}

TEST_F(Tutorials, TheTapOnTheHandButtonThatTookTheLineAwayTakesTheHand) {
    InGameManager::Instance()->ChangeHandState(CommonDefine::HandState::Handloose);
    const Ref<BasePopup> lesson = PopupUI::Instance()->GetHiddenPanel<UIPanelPopupTutoBtnHand>();
    // The lesson is still hidden here; its button is used only to learn where on the screen the
    // tap must fall.
    Touch(playtest::ScreenPoint(lesson->transform()->Find("TakeHand")->object()));
    Open<UIPanelPopupTutoBtnHand>(1.0f);
    // The earlier tap is honoured on opening: the lesson is already closed and the hands are
    // joined, with no second touch.
    EXPECT_FALSE(lesson->_activeSelf());
    EXPECT_EQ(InGameManager::Instance()->curHandState, CommonDefine::HandState::HandHold);

    // A tap elsewhere leaves the lesson to be taken.
    InGameManager::Instance()->ChangeHandState(CommonDefine::HandState::Handloose);
    Touch(kMiddle);
    Open<UIPanelPopupTutoBtnHand>(1.0f);
    EXPECT_TRUE(lesson->_activeSelf());
}

TEST_F(Tutorials, TheChatRisesLineByLineAndClosesOnceAfterItsFade) {
    const Ref<UIPanelPopupGhoulMessage> chat = Open<UIPanelPopupGhoulMessage>(1.0f);
    chat->SetData();
    const Ref<UISlotTutoChat> first = chat->GetComponentInChildren<UISlotTutoChat>();
    const float foot = first->anchoredPos().y;
    Touch(kMiddle);
    // One tap lifts the lines already shown by 250, which makes room for the next.
    EXPECT_EQ(first->anchoredPos().y, foot + 250.0f);

    for (int i = 0; i < 8; ++i) Touch(kMiddle);
    // The last tap starts the fade and does not hide the panel itself, so it is still active here
    // and gone within a second.
    EXPECT_TRUE(chat->_activeSelf());
    ASSERT_TRUE(StepUntil([chat] { return !chat->_activeSelf(); }, 1.0f));
    // An odd value as a marker: closing a panel sets the scale back to 1, so a second close would
    // wipe it out.
    Clock::timeScale(0.5f);
    StepSeconds(1.0f);
    EXPECT_EQ(Clock::timeScale(), 0.5f) << "a later tap closed it again";
}

}  // namespace
