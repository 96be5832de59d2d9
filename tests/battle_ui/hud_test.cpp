#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/ui_fill_amount.h"
#include "battle_ui/hud/ui_player_hp.h"
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "battle_ui/run_popups/banners.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/apro/apro_player.h"
#include "platform/ui/text.h"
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
