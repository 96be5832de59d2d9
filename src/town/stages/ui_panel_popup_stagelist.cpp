/*
 * Presents the selected chapter before its wave run: monster portraits, a progress bar and rewards
 * to claim. `UIPanelPopupStagelist::SetData` reads `UserData::s_SelectChapter` and hands table
 * rows to the slots, which draw themselves from the saved progress. A reward slot grants its
 * prize, records it and redraws itself. The battle button either starts the run or first opens the
 * HP refill popup, and both ways meet in `StartBattle`, which fires `eventSelect`.
 */
#include "town/stages/ui_panel_popup_stagelist.h"

#include "platform/services/services.h"
#include "town/common/town_ui.h"
#include "town/lobby/ui_lobby.h"
#include "town/rewards/ui_panel_popup_in_app_reward.h"
#include "town/stages/ui_panel_popup_hp_recovery.h"

using namespace town;

namespace {

// Counted from zero, so the portraits come from the fifth stage of the chapter; `SetData` reads it
// with `at`, which throws if the chapter has fewer than five.
constexpr size_t kShownStageRow = 4;
constexpr int kFirstStage = 1;

// The type decides which table `RewardID` belongs to, so the same number can name different
// prizes. `Grant` must agree with this choice, or the popup would show something other than what
// was given.
const Entity& PrizeOf(const StageRewardEntity& reward) {
    if (reward.Type == eSTAGEREWARD::MAGIC) return DataTableHelper::GetAishaBuff(reward.RewardID);
    if (reward.Type == eSTAGEREWARD::WEAPON) return DataTableHelper::GetEquipItem(reward.RewardID);
    return DataTableHelper::GetMaterialItem(reward.RewardID);
}

void Grant(const StageRewardEntity& reward) {
    switch (reward.Type) {
        case eSTAGEREWARD::MAGIC: return UserData::AddAishaBuff(reward.RewardID);
        case eSTAGEREWARD::WEAPON: UserData::AddEquiptem(reward.RewardID); return UILobby::InvenEquipRefresh();
        case eSTAGEREWARD::ITEM: return UserData::AddGoodItem(reward.RewardID, reward.Value);
    }
}

}  // namespace

void UISlotStagelist::IconParma::Describe(Schema<IconParma>& schema) {
    schema.Required("Icon", &IconParma::Icon);
    schema.Optional("name", &IconParma::name);
}

void UISlotStagelist::Describe(Schema<UISlotStagelist>& schema) {
    schema.Required("iconParm", &UISlotStagelist::iconParm);
}

void UISlotStagelist::SetData(const StageEntity& row) {
    const std::vector<MonsterType>& types = DataTableHelper::GetStageWaveGroup(static_cast<int>(row.StageWave10));
    for (size_t i = 0; i < iconParm.size(); ++i) {
        // Icons without a monster are hidden: with five icons and three types, the last two
        // disappear. Types beyond the number of icons are not shown.
        Show(iconParm[i].Icon, i < types.size());
        if (i < types.size()) ShowPicture(iconParm[i].Icon, fmt::format("Texture/MonsterImage/{}", EnumName(types[i])));
    }
    m_stageIndex = row.StageIndex;
}

void UISlotStageReward::Describe(Schema<UISlotStageReward>& schema) {
    schema.Required("btnReward", &UISlotStageReward::btnReward);
    schema.Required("imagBack", &UISlotStageReward::imagBack);
    schema.Required("icon", &UISlotStageReward::icon);
    schema.Required("objTaken", &UISlotStageReward::objTaken);
    schema.Required("sprites", &UISlotStageReward::sprites);
}

void UISlotStageReward::Start() {
    btnReward->onClick.Subscribe(Bind(this, &UISlotStageReward::OnClickFunction));
}

void UISlotStageReward::SetData(const StageRewardEntity& row) {
    // Only the address is kept for the later tap, so the row must outlive the slot; a temporary
    // must not be passed in.
    m_stageReward = &row;
    ShowPicture(icon, PrizeOf(row).Image);
    const auto progress = UserData::GetBattleStageData(row.Group);
    const bool taken = progress && progress->IsReward(row.ID);
    // Claimable means that the stage is open and the reward has not been taken. Without saved
    // progress `taken` is false, and `IsStageOpen` alone decides.
    m_isReward = !taken && UserData::IsStageOpen(row.Group, row.StageIndex);
    imagBack->sprite(sprites[m_isReward ? 1 : 0]);
    Show(objTaken, taken);
}

void UISlotStageReward::OnClickFunction() {
    // The button is subscribed whatever the state, so this flag is what stops a locked or already
    // taken reward from being granted.
    if (!m_isReward) return;
    const StageRewardEntity& reward = *m_stageReward;
    // Granted together with the record of it, so that no save can hold one without the other.
    Grant(reward);
    UserData::GetBattleStageData(reward.Group)->AddReward(reward.ID);
    // Reads the record just added, which clears `m_isReward`; a second tap then grants nothing.
    SetData(reward);

    const Entity& prize = PrizeOf(reward);
    Open<UIPanelPopupInAppReward>()->SetData(prize.Image, prize.Name,
                                             reward.Type == eSTAGEREWARD::ITEM ? reward.Value : 0);
}

void UIPanelPopupStagelist::Describe(Schema<UIPanelPopupStagelist>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("SlotStage", &UIPanelPopupStagelist::SlotStage);
    schema.Required("rectAproProfile", &UIPanelPopupStagelist::rectAproProfile);
    schema.Required("fillAmout", &UIPanelPopupStagelist::fillAmout);
    schema.Required("btnBattleStart", &UIPanelPopupStagelist::btnBattleStart);
    schema.Required("stageRewards", &UIPanelPopupStagelist::stageRewards);
}

void UIPanelPopupStagelist::Validate() const {
    for (int chapter = 0; chapter < UILobby::kChapterCount; ++chapter) {
        // `SetData` reads one reward for each slot with `at`. With four slots, a chapter of three
        // rewards is rejected here instead of throwing when the popup is filled; surplus rewards
        // simply get no slot.
        if (DataTableHelper::GetStageRewardList(chapter).size() < stageRewards.size()) {
            Reject(fmt::format("chapter {} has fewer rewards than there are slots", chapter));
        }
    }
}

void UIPanelPopupStagelist::Awake() {
    // Must be measured before `ProfilePosUpdate` first resizes the bar, or a shortened width would
    // be taken for the full one.
    m_maxFillAmount = fillAmout->rectTransform()->size().x;
}

void UIPanelPopupStagelist::Start() {
    BasePopup::Start();
    btnBattleStart->onClick.Subscribe(Bind(this, &UIPanelPopupStagelist::OnClickBattle));
}

void UIPanelPopupStagelist::SetData() {
    SlotStage->SetData(*DataTableHelper::GetChapterStages(UserData::s_SelectChapter).at(kShownStageRow));
    const auto rewards = DataTableHelper::GetStageRewardList(UserData::s_SelectChapter);
    for (size_t i = 0; i < stageRewards.size(); ++i) stageRewards[i]->SetData(*rewards.at(i));
    ProfilePosUpdate();
}

void UIPanelPopupStagelist::ProfilePosUpdate() {
    const auto progress = UserData::GetBattleStageData(UserData::s_SelectChapter);
    // With three of six stages cleared and a full width of 600, the bar and the profile marker
    // both go to 300. Missing progress counts as 0, and the clamp keeps a count above six from
    // overrunning the bar.
    const float width = math::Clamp01(Share(progress ? progress->StageClearNum : 0, m_maxStage)) * m_maxFillAmount;
    const Ref<RectTransform> bar = fillAmout->rectTransform();
    bar->sizeDelta({width, bar->sizeDelta().y});
    rectAproProfile->anchoredPosition({width, rectAproProfile->anchoredPosition().y});
}

void UIPanelPopupStagelist::OnClickBattle() {
    // With a maximum of 100, HP of 80 starts the run at once, while 79 opens the refill popup.
    if (UserData::HP() >= kRefillOfferedBelow * UserData::MaxHp()) return StartBattle();
    const Ref<UIPanelPopupHpRecovery> refill = Open<UIPanelPopupHpRecovery>();
    // Bound to `StartBattle`, not to `OnClickBattle`, so a player who goes on without refilling is
    // not sent back to the same offer.
    refill->eventBattle = Bind(this, &UIPanelPopupStagelist::StartBattle);
    refill->SetData();
}

void UIPanelPopupStagelist::StartBattle() {
    if (UILobby::IsLeaving()) return;
    services::analytics().LogEvent("NormalDungeon", "BattleStart", UserData::s_SelectChapter);
    eventSelect(kFirstStage);
}
