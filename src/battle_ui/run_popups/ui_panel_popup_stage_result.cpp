#include "battle_ui/run_popups/ui_panel_popup_stage_result.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/run_popups/popup_support.h"
#include "foundation/base/yield_instruction_cache.h"
#include "foundation/device/ads_manager.h"
#include "foundation/profile/quest_data.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

using namespace run_popups;

namespace {
constexpr size_t kSlowReveals = 9;
constexpr float kSlowRevealSeconds = 0.5f;
constexpr float kFastRevealSeconds = 0.1f;
constexpr int kAdDiamonds = 30;
constexpr int kSecondsPerMinute = 60;
constexpr std::string_view kTallyKey = "UI_RUN_TALLY";
constexpr std::string_view kFloorsKey = "UI_RUN_FLOORS";
constexpr int kFloorsOfAWaveRun = 5;
}  // namespace

void UIPanelPopupStageResult::Describe(Schema<UIPanelPopupStageResult>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("btnNext", &UIPanelPopupStageResult::btnNext);
    schema.Required("slotDropItem", &UIPanelPopupStageResult::slotDropItem);
    schema.Required("gridItem", &UIPanelPopupStageResult::gridItem);
    schema.Required("btnFreeReward", &UIPanelPopupStageResult::btnFreeReward);
    schema.Optional("slotMonster", &UIPanelPopupStageResult::slotMonster);
    schema.Optional("gridMonster", &UIPanelPopupStageResult::gridMonster);
    schema.Optional("textTally", &UIPanelPopupStageResult::textTally);
    schema.Command("Hurry", &UIPanelPopupStageResult::Hurry);
}

void UIPanelPopupStageResult::Validate() const {
    if (BtnClose) Reject("a close button would leave the player in a run that has ended");
}

void UIPanelPopupStageResult::Start() {
    BasePopup::Start();
    btnNext->onClick.Subscribe(Bind(this, [this] {
        if (!m_IsTween) scene::Load("Town");
    }));
    btnFreeReward->onClick.Subscribe(Bind(this, &UIPanelPopupStageResult::WatchAd));
}

void UIPanelPopupStageResult::SetData(uint32_t /*stageID*/) {
    Show(btnNext, false);
    Show(btnFreeReward, false);
    UserData::SetStageClear(UserData::s_SelectChapter, UserData::s_CurStageIndex);
    // A player who quits on seeing the victory keeps the floor.
    UserData::Save();
    SetData();
}

void UIPanelPopupStageResult::SetData() {
    Show(slotDropItem, false);
    ShowTally();
    if (!m_IsTween) m_reveal = StartRoutine(IRewardItems());
}

void UIPanelPopupStageResult::ShowTally() {
    if (!textTally) return;
    const RunTally& run = QuestData::Run();
    const int seconds = static_cast<int>(run.seconds);
    std::string tally = FormatText(Localized(kTallyKey), run.gold, run.kills,
                                   fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
    // A wave run's track shows all its floors, and the first run, a lesson, ends after one: say how far it went.
    if (UserData::User().SceneState == static_cast<int>(CommonDefine::SceneType::DungeonNormal)) {
        const int floors = std::clamp(UserData::s_CurStageIndex - 1, 1, kFloorsOfAWaveRun);
        tally = FormatText(Localized(kFloorsKey), floors, kFloorsOfAWaveRun) + "\n" + tally;
    }
    textTally->text(tally);
}

Routine UIPanelPopupStageResult::IRewardItems() {
    m_IsTween = true;
    m_revealed = 0;
    PlayUiSound("WinCry");
    while (!UserData::s_dicDropItem.empty()) {
        co_await YieldInstructionCache::WaitForSeconds(m_revealed < kSlowReveals ? kSlowRevealSeconds
                                                                                 : kFastRevealSeconds);
        RevealNext();
    }
    EndReveal();
}

void UIPanelPopupStageResult::RevealNext() {
    auto& drops = UserData::s_dicDropItem;
    if (drops.empty()) return;
    const Ref<UISlotResultDropItem> slot = SlotAt(m_listSlot, m_revealed, slotDropItem, gridItem);
    const auto [id, count] = *drops.begin();
    Show(slot, true);
    slot->SetData(DataTableHelper::GetMaterialItem(id), count, static_cast<int>(m_revealed++));
    // It leaves the run as it joins the account, so a reveal that is cut short cannot pay it again, and a quit
    // does not take back what has been shown.
    UserData::AddGoodItem(id, count);
    drops.erase(id);
    UserData::Save();
}

void UIPanelPopupStageResult::EndReveal() {
    EndRun();
    Show(btnFreeReward, !m_isAdUsed);
    Show(btnNext, true);
}

void UIPanelPopupStageResult::Hurry() {
    // A tap during the reveal shows the rest of it at once, as a player who has seen enough expects.
    if (!m_IsTween) return;
    StopRoutine(m_reveal);
    while (!UserData::s_dicDropItem.empty()) RevealNext();
    EndReveal();
}

void UIPanelPopupStageResult::EndRun() {
    m_IsTween = false;
    UserData::ClearData();
    UserData::RefrhsHP();
}

void UIPanelPopupStageResult::OnDisable() {
    BasePopup::OnDisable();
    if (!m_IsTween) return;
    // Left during the reveal, as when the game is quit: what has not been shown yet is the player's all the same, and
    // the run ends as the reveal would have ended it.
    HandOverDrops();
    EndRun();
}

void UIPanelPopupStageResult::WatchAd() {
    m_isAdUsed = true;
    Show(btnFreeReward, false);
    AdsManager::Instance()->eventRewardCallback = Bind(this, [](bool isEarned) {
        if (isEarned) UIGameManager::Instance()->AddDiamond(kAdDiamonds);
    });
    AdsManager::Instance()->AdsShowReward();
}
