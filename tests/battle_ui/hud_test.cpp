#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/ui_fill_amount.h"
#include "battle_ui/hud/ui_player_hp.h"
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_helpers.h"
#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "battle_ui/run_popups/banners.h"
#include "battle_ui/tutorials/gesture_tutorials.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "playtest/screen.h"
#include "support/arena_test.h"

namespace {

class HudTest : public ArenaTest {
protected:
    HudTest() { EnterCalm(); }
};

TEST_F(HudTest, ALineAskedForDuringAnotherCompletesTheFirst) {
    std::vector<int> finished;
    hud()->ShowDialog("The first line is a long one.", apro()->transform(),
                      Bind(hud(), [&] { finished.push_back(1); }));
    Step(5);
    EXPECT_TRUE(finished.empty());
    hud()->ShowDialog("Second.", aisha()->transform(), Bind(hud(), [&] { finished.push_back(2); }));
    StepSeconds(10.0f);
    EXPECT_THAT(finished, testing::ElementsAre(1, 2));
}

TEST_F(HudTest, ABubbleStandsOverItsSpeakerClearOfTheOthersAndFollowsHim) {
    const Ref<RectTransform> body = hud()->transform()->Find("**/Dialog/Body")->rectTransform();
    // A figure on the screen: from the feet to a head 1.9 m above them, half as wide as it is tall.
    const auto figure = [](Ref<Transform> who) {
        const Vector2 feet(Camera::Main()->WorldToScreenPoint(who->position()));
        const Vector2 head(Camera::Main()->WorldToScreenPoint(who->position() + Vector3(0.0f, 1.9f, 0.0f)));
        const float half = glm::distance(feet, head) / 4.0f;
        return Rect{glm::min(feet, head) - Vector2(half, 0.0f), glm::max(feet, head) + Vector2(half, 0.0f)};
    };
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
    InGameManager::Instance()->SetCameraMove(scene::Find("Level")->transform());
    StepSeconds(1.0f);
    while (figure(apro()->transform()).min.y < 1450.0f) apro()->_position(apro()->_position() + math::kForward * 0.25f);
    const Vector3 nearTop = apro()->_position();
    aisha()->transform()->position({nearTop.x - 3.0f, 0.0f, nearTop.z - 3.0f});
    Step();
    hud()->ShowDialog("Up here.", apro()->transform());
    Step();
    EXPECT_LT(body->screenRect().max.y, figure(apro()->transform()).min.y);
    EXPECT_LT(body->screenRect().max.y, kScreenHeight);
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
    lesson->Close();
    Step();
    EXPECT_TRUE(hint->activeInHierarchy());
}

TEST_F(HudTest, MessageLinesTakeTheHighestFreePlaceAndNeverLieOverEachOther) {
    const Ref<BattleSystemMessage> feed = BattleSystemMessage::Instance();
    const auto places = [&] {
        std::vector<float> shown;
        for (const auto& line : feed->GetComponentsInChildren<BattleSystemMessageSlot>()) {
            shown.push_back(line->transform()->localPosition().y);
        }
        std::ranges::sort(shown, std::greater());
        return shown;
    };
    for (const char* text : {"A", "B", "C", "dropped"}) {
        feed->ShowMessageApro(text);
        StepSeconds(0.5f);
    }
    EXPECT_THAT(places(), testing::ElementsAre(0.0f, -85.0f, -170.0f));
    StepSeconds(1.1f);  // the first line is over, and its place at the top is taken again
    feed->ShowMessageAisha("D");
    EXPECT_THAT(places(), testing::ElementsAre(0.0f, -85.0f, -170.0f));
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
    const auto hold = [] {
        input::Press({540, 600});
        Step();
        input::Move({700, 600});
        Step();
    };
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

    monster->_position({0.0f, 0.0f, 2.0f});
    StepSeconds(1.5f);
    EXPECT_EQ(told(), 0) << "a moment among them";
    StepSeconds(1.0f);
    EXPECT_EQ(told(), 1);
    StepSeconds(3.0f);
    EXPECT_EQ(told(), 0) << "the line has gone";
    StepSeconds(StrikeHint::kRepeatSeconds - 3.0f);
    EXPECT_EQ(told(), 1) << "said again";

    StepSeconds(3.0f);
    strike();
    StepSeconds(1.5f);
    EXPECT_EQ(told(), 0) << "a blow begins the count again";
    StepSeconds(1.0f);
    EXPECT_EQ(told(), 1);

    StepSeconds(3.0f);
    for (int blow = 1; blow < StrikeHint::kLearntBlows; ++blow) strike();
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
    Step(3);
    EXPECT_FALSE(holding());
    EXPECT_NE(button->localScale(), Vector3(1.0f)) << "the button shakes";
    EXPECT_TRUE(said());
    StepSeconds(1.0f);
    EXPECT_EQ(button->localScale(), Vector3(1.0f)) << "and comes to rest";

    // Beside her the same tap takes her hand, and says nothing.
    StepSeconds(4.0f);
    ASSERT_FALSE(said());
    Warp(aisha()->_position() + Vector3(1.0f, 0.0f, 0.0f));
    tapHand();
    EXPECT_TRUE(holding());
    EXPECT_FALSE(said());
}

TEST_F(HudTest, HitsCloseTogetherCountUpAndALapseEndsTheComboAndTheBurst) {
    const Ref<SceneObject> combo = hud()->transform()->Find("**/Combo")->object();
    const Ref<Text> count = combo->transform()->Find("Count")->GetComponent<Text>();
    for (int hit = 1; hit < 10; ++hit) {
        hud()->ShowCombo();
        Step(6);
    }
    EXPECT_EQ(count->text(), "9");
    const float stamina = UserData::Stamina();
    UserData::Stamina(0.0f);
    hud()->ShowCombo();
    EXPECT_EQ(count->text(), "10");
    EXPECT_FLOAT_EQ(UserData::Stamina(), 1.0f);
    UserData::Stamina(stamina);

    apro()->SetBurstSkill(true);
    apro()->burstSkillLv = 2;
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
    ASSERT_TRUE(StepUntil([&] { return count->text() == "x1"; }, 3.0f));
    StepSeconds(1.95f);
    EXPECT_EQ(count->text(), "x1");
    StepSeconds(0.15f);
    EXPECT_EQ(count->text(), "x2");
    apro()->IsWindForce = true;
    StepSeconds(3.0f);
    EXPECT_EQ(count->text(), "x2");
    apro()->IsWindForce = false;
}

TEST_F(HudTest, TheRewardBannerPaysAndLeavesAPopupsPauseAlone) {
    hud()->ShowReward(1, 3);
    EXPECT_EQ(UserData::User().dicMakeData.at(1), 3);
    const auto banner = PopupUI::Instance()->GetPanel<UIPanelPopupReward>("UIPanelPopupReward", false);
    EXPECT_TRUE(banner->object()->activeSelf());
    PopupUI::Instance()->GetPanel<UIPanelPopupNotify>("UIPanelPopupNotify")->Active(0.0f);
    EXPECT_TRUE(StepUntil([&] { return !banner->object()->activeSelf(); }));
    EXPECT_EQ(Clock::timeScale(), 0.0f);
}

TEST_F(HudTest, ABarIsNeverNarrowerThanNothingNorWiderThanFull) {
    const auto bar = hud()->UIPlayerHp->GetComponentInChildren<UIFillAmount>();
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
    EXPECT_FALSE(hud()->UsePassiveSkill(row.Type));
    hud()->UpdateBuff(row);
    EXPECT_TRUE(hud()->UsePassiveSkill(row.Type));
    StepSeconds(static_cast<float>(row.CoolTime) - 0.2f);
    EXPECT_FALSE(hud()->UsePassiveSkill(row.Type));
    StepSeconds(0.4f);
    EXPECT_TRUE(hud()->UsePassiveSkill(row.Type));
}

}  // namespace
