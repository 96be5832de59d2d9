#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/tutorials/gesture_tutorials.h"
#include "battle_ui/tutorials/ui_panel_popup_ghoul_message.h"
#include "battle_ui/tutorials/ui_slot_tuto_chat.h"
#include "heroes/input/character_move_joy_stick.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "playtest/screen.h"
#include "support/arena_test.h"

namespace {

class Tutorials : public ArenaTest {
protected:
    static constexpr Vector2 kMiddle{540.0f, 700.0f};

    Tutorials() { EnterCalm(); }

    template <class Panel>
    static Ref<Panel> Open(float timeScale) {
        const Ref<Panel> panel = PopupUI::Instance()->GetHiddenPanel<Panel>();
        panel->Active(timeScale);
        Step();
        return panel;
    }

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

TEST_F(Tutorials, TheStaminaLessonCannotBeClosedAtOnce) {
    const Ref<BasePopup> lesson = Open<UIPanelPopupTutoBattleStamina>(0.0f);
    StepSeconds(1.8f);
    EXPECT_TRUE(playtest::FindAll("OK").empty());
    StepSeconds(0.4f);
    Tap("OK");
    EXPECT_FALSE(lesson->_activeSelf());
}

TEST_F(Tutorials, TheHandLessonHealsAndJoinsHands) {
    InGameManager::Instance()->ChangeHandState(CommonDefine::HandState::Handloose);
    UserData::HP(5.0f);
    Open<UIPanelPopupTutoBtnHand>(1.0f);
    EXPECT_EQ(UserData::HP(), UserData::MaxHp());
    Tap("TakeHand");
    EXPECT_EQ(InGameManager::Instance()->curHandState, CommonDefine::HandState::HandHold);
}

TEST_F(Tutorials, TheChatRisesLineByLineAndClosesOnceAfterItsFade) {
    const Ref<UIPanelPopupGhoulMessage> chat = Open<UIPanelPopupGhoulMessage>(1.0f);
    chat->SetData();
    const Ref<UISlotTutoChat> first = chat->GetComponentInChildren<UISlotTutoChat>();
    const float foot = first->anchoredPos().y;
    Touch(kMiddle);
    EXPECT_EQ(first->anchoredPos().y, foot + 250.0f);

    for (int i = 0; i < 8; ++i) Touch(kMiddle);
    EXPECT_TRUE(chat->_activeSelf());
    ASSERT_TRUE(StepUntil([chat] { return !chat->_activeSelf(); }, 1.0f));
    Clock::timeScale(0.5f);
    StepSeconds(1.0f);
    EXPECT_EQ(Clock::timeScale(), 0.5f) << "a later tap closed it again";
}

}  // namespace
