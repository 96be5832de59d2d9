/*
 * Opens the popups and the smaller parts they are built from, and presses their buttons as a
 * player would. Whole panels come from PopupUI, while single slots are spawned alone, filled with
 * rows of the data tables and read back. Several tests also look at the clock's scale, because an
 * open panel may stop the game and has to set it going again. What a panel changes is checked in
 * UserData, LocalData or the HUD's labels.
 */
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_helpers.h"
#include "battle_ui/run_popups/banners.h"
#include "battle_ui/run_popups/buff_slots.h"
#include "battle_ui/run_popups/result_slots.h"
#include "battle_ui/run_popups/ui_panel_popup_curse_all.h"
#include "battle_ui/run_popups/ui_panel_popup_pause.h"
#include "foundation/device/local_data.h"
#include "foundation/table/data_table_helper.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "playtest/screen.h"
#include "support/arena_test.h"
#include "town/lobby/ui_lobby.h"

namespace {

class Panels : public ArenaTest {
protected:
    // Looks for the path at any depth below the owner, so a test names only the end of it.
    template <class T>
    static Ref<T> Part(Ref<Component> owner, const std::string& path) {
        return owner->transform()->Find("**/" + path)->GetComponent<T>();
    }

    // Spawns one part by itself, outside any panel, and gives it a frame before the test uses it.
    template <class Slot>
    static Ref<Slot> Make(const std::string& name) {
        const Ref<SceneObject> slot = Spawn("popups/parts/" + name);
        Step();
        return slot->GetComponent<Slot>();
    }

    // Fetches a panel without opening it, so that a check of whether it is open is not answered by
    // the fetching.
    static Ref<BasePopup> Hidden(std::string_view name) { return PopupUI::Instance()->GetPanel(name, false); }
};

TEST_F(Panels, PlainPanelsCloseByTheirButton) {
    Enter();
    for (const char* name : {"UIPanelPopupSettings", "UIPanelPopupSelectBuff", "UIPanelPopupSkillTree"}) {
        const Ref<BasePopup> panel = Hidden(name);
        // Active(0.0f) stops the game's time, and closing must bring the scale back to 1.
        panel->Active(0.0f);
        Step(30);
        Part<Button>(panel, "Close")->Click();
        EXPECT_FALSE(panel->object()->activeSelf()) << name;
        EXPECT_EQ(Clock::timeScale(), 1.0f) << name;
    }
}

TEST_F(Panels, TheWaveBannerMarksABossAndLeavesByItself) {
    Enter();
    for (const bool isBoss : {true, false}) {
        const auto banner = PopupUI::Instance()->GetPanel<UIPanelPopupWave>();
        banner->SetData("Wave 3", isBoss);
        Step(10);
        EXPECT_EQ(Part<Text>(banner, "Text")->text(), "Wave 3");
        EXPECT_EQ(Part<Image>(banner, "Boss")->object()->activeInHierarchy(), isBoss);
        EXPECT_TRUE(StepUntil([&] { return !banner->object()->activeSelf(); }));
    }
}

TEST_F(Panels, TheHudOpensQuestsAndTheShop) {
    Enter();
    // The openers are pointers to member functions, called on the HUD one after the other. Each
    // panel is closed again before the next opens.
    for (const auto& [open, name] : {std::pair{&UIGameManager::ShowQuest, "UIPanelPopupQuest"},
                                     {&UIGameManager::ShowInApp, "UIPanelPopupSkinShop"}}) {
        ((*hud()).*open)();
        Step(30);
        EXPECT_TRUE(Hidden(name)->object()->activeSelf()) << name;
        Hidden(name)->Close();
        Step();
    }
}

TEST_F(Panels, WhatIsClaimedOrPaidInARunShowsInTheHudsCountsAtOnce) {
    Enter();
    const QuestEntity& quest = DataTableHelper::GetQuest().front();
    // Fills the quest's count to just what its present level asks for, its value times the level,
    // so that the claim is ready.
    UserData::AddQuestCount(quest.eQuest, quest.Value * UserData::GetQuestDataLv(quest.ID));
    UserData::User().Diamond = 7;
    hud()->ShowQuest();
    Step(30);
    playtest::Find("Quest/Claim")->GetComponent<Button>()->Click();
    // With a reward of 5, say, the label goes from 7 to 12 on the claim, and to 5 once 7 are
    // spent. No step lies between, so the label has to change within the call itself.
    EXPECT_EQ(Part<Text>(hud(), "Diamonds/Label")->text(), std::to_string(7 + quest.Reward));
    UILobby::SubtractDia(7);
    UILobby::AddGold(12, false);
    EXPECT_EQ(Part<Text>(hud(), "Diamonds/Label")->text(), std::to_string(quest.Reward));
    EXPECT_EQ(Part<Text>(hud(), "Gold/Label")->text(), std::to_string(UserData::User().Gold));
}

TEST_F(Panels, AutomaticPlayTakesPassivesWithoutAChoice) {
    Enter();
    apro()->AutoPlay(true);
    for (int gift = 0; gift < 60; ++gift) hud()->ShowItemBuff();
    Step();
    EXPECT_GT(UserData::GetDicItemSkillPassive().size(), 1u);
    // Had a gift opened a choice, the game's time would be standing still.
    EXPECT_EQ(Clock::timeScale(), 1.0f);
}

TEST_F(Panels, WithoutADungeonThePictureSettingsAreOnlyStored) {
    LoadScene("Town");
    Step(30);
    const auto pause = PopupUI::Instance()->GetPanel<UIPanelPopupPause>();
    Step();
    Part<Button>(pause, "OpenSettings")->Click();
    // Switching off is stored as 1, as the checks below show, so the stored number means "off".
    for (const char* button : {"Bloom/TurnOff", "Fog/TurnOff"}) Part<Button>(pause, button)->Click();
    // The slider runs in percent while the stored scale is a fraction: 60 becomes 0.6.
    Part<Slider>(pause, "Sharpness/Slider")->value(60.0f);
    EXPECT_EQ(LocalData::Instance()->LoadInt(LocalData::DataType::Bloom), 1);
    EXPECT_EQ(LocalData::Instance()->LoadInt(LocalData::DataType::Fog), 1);
    EXPECT_FLOAT_EQ(LocalData::Instance()->LoadFloat(LocalData::DataType::RenderScale), 0.6f);
    // Asks for the manager without creating it. Instance() might make one and so spoil the check.
    EXPECT_FALSE(InGameManager::Instance_noneCreate());
}

TEST_F(Panels, AResultIsUncoveredByItsClip) {
    const auto slot = Make<UISlotResultItem>("result_item");
    slot->ActiveAni(DataTableHelper::GetMaterialItem().front().Image, 7);
    // The count must not show yet: it comes with the clip, which has not run.
    EXPECT_NE(Part<Text>(slot, "Count")->text(), "7x");
    StepSeconds(1.0f);
    EXPECT_EQ(Part<Text>(slot, "Count")->text(), "7x");
    EXPECT_TRUE(Part<Image>(slot, "Icon")->sprite());
}

TEST_F(Panels, ACurseRowDescribesItsCurse) {
    const auto slot = Make<UISlotCurse>("curse");
    const StageCurseEntity& curse = DataTableHelper::GetListStageCures().front();
    slot->SetData(curse);
    EXPECT_EQ(Part<Text>(slot, "Title")->text(), Localized(curse.Name));
    // The description has to hold a non-breaking space, which keeps the words on either side of it
    // on one line.
    EXPECT_THAT(Part<Text>(slot, "Desc")->text(), testing::HasSubstr("\u00A0"));
}

TEST_F(Panels, OnlyAFilledBuffPlaceReportsAPress) {
    const auto slot = Make<UISlotRuneRemove>("rune_place");
    const AishaBuffEntity& buff = DataTableHelper::GetAishaBuffList().front();
    std::vector<std::pair<uint32_t, int>> presses;
    slot->eventCallback = Bind(slot, [&](uint32_t id, int index) { presses.emplace_back(id, index); });
    // The cast gives both entries of the list the same type, without which the loop would not
    // compile. The null row clears the place: its title becomes a dash and its press reports
    // nothing.
    for (const AishaBuffEntity* row : {&buff, static_cast<const AishaBuffEntity*>(nullptr)}) {
        slot->SetData(row, 2);
        slot->GetComponent<Button>()->Click();
    }
    EXPECT_THAT(presses, testing::ElementsAre(std::pair{buff.ID, 2}));
    EXPECT_EQ(Part<Text>(slot, "Title")->text(), "-");
}

TEST_F(Panels, TheRemovalQuestionRemovesOnlyOnYes) {
    const auto question = Make<UISlotRemoveMessage>("remove_question");
    int removals = 0;
    question->eventRemove = Bind(question, [&] { ++removals; });
    for (const auto& [button, expected] : {std::pair{"Close", 0}, {"Remove", 1}}) {
        // Each answer hides the question, so it is shown again for the next round.
        question->object()->SetActive(true);
        question->SetData(DataTableHelper::GetAishaBuffList().front());
        Step();
        Part<Button>(question, button)->Click();
        EXPECT_EQ(removals, expected);
        EXPECT_FALSE(question->object()->activeSelf());
    }
}

TEST_F(Panels, HeldPassivesFillAsManyIconsAsThereAre) {
    const auto slot = Make<UISlotSkill>("held_passives");
    slot->SetData();
    // The picture of an unfilled place, against which the icons are compared.
    const Asset<Sprite> empty = Part<Image>(slot, "A")->sprite();
    for (const ItemPassiveEntity& passive : DataTableHelper::GetListItemPassive()) {
        UserData::AddItemPassive(passive);
        slot->SetData();
        EXPECT_NE(Part<Image>(slot, "A")->sprite(), empty);
        // The second icon stays empty exactly as long as one passive is held.
        EXPECT_EQ(Part<Image>(slot, "B")->sprite() == empty, UserData::GetDicItemSkillPassive().size() == 1);
    }
}

}  // namespace
