/*
 * Shows the repeatable goals and pays out those that are reached. A goal's target is its row's
 * `Value` times the level saved for it, and progress is the count in `UserData`. Claiming raises
 * the level and redraws the slot, so the same entry goes on with the next target.
 */
#include "town/progress/ui_panel_popup_quest.h"

#include "town/common/town_ui.h"
#include "town/lobby/ui_lobby.h"
#include "town/rewards/subtrac_goods.h"

using namespace town;

namespace {

// With a `Value` of 10, level 3 gives a target of 30.
float TargetOf(const QuestEntity& quest) {
    return quest.Value * static_cast<float>(UserData::GetQuestDataLv(quest.ID));
}

}  // namespace

void UISlotQuest::Describe(Schema<UISlotQuest>& schema) {
    schema.Inherit<UIScrollerSlotBase>();
    schema.Required("spritePrice", &UISlotQuest::spritePrice);
    schema.Required("btnReward", &UISlotQuest::btnReward);
    schema.Required("btnStock", &UISlotQuest::btnStock);
    schema.Required("priceIcon", &UISlotQuest::priceIcon);
    schema.Required("textReward", &UISlotQuest::textReward);
    schema.Required("fillAmout", &UISlotQuest::fillAmout);
    schema.Required("subtracGoods", &UISlotQuest::subtracGoods);
}

bool UISlotQuest::IsClaimable(const QuestEntity& quest) {
    // Reaching the target exactly is enough.
    return TargetOf(quest) <= static_cast<float>(UserData::GetQuestCount(quest.eQuest));
}

void UISlotQuest::Start() {
    btnReward->onClick.Subscribe(Bind(this, &UISlotQuest::Claim));
}

void UISlotQuest::SetData(const QuestEntity& param) {
    // The row is kept by address for `Claim`, so it must stay in place as long as the slot can be
    // clicked.
    m_questEntity = &param;
    SetTitle(param.Name);
    ShowPicture(imageIcon, param.Image);
    const int count = UserData::GetQuestCount(param.eQuest);
    textDesc->text(fmt::format("{}/{}", count, TargetOf(param)));
    textReward->text(Times(param.Reward));
    fillAmout->fillAmount(Share(count, TargetOf(param)));
    // The button and `btnStock` depend on the same test, so exactly one of them is shown.
    Show(btnReward, IsClaimable(param));
    Show(btnStock, !IsClaimable(param));
    priceIcon->sprite(spritePrice[static_cast<size_t>(param.RewardType)]);
}

void UISlotQuest::Claim() {
    const QuestEntity& quest = *m_questEntity;
    PlayUiSound("TreauresReward");
    subtracGoods->SetDataAdd(quest.Reward, false);
    UILobby::AddDiamond(quest.Reward);
    // Only the level changes here, not the count, so surplus progress carries over. With a `Value`
    // of 10, level 2 and a count of 35, the target goes from 20 to 30 and the goal can be claimed
    // again at once.
    const int level = UserData::GetQuestDataLv(quest.ID);
    (*UserData::User().dicQuest)[quest.ID] = level + 1;
    SetData(quest);
}

void UIPanelPopupQuest::Describe(Schema<UIPanelPopupQuest>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("TrGrid", &UIPanelPopupQuest::TrGrid);
    schema.Required("SlotQuest", &UIPanelPopupQuest::SlotQuest);
}

void UIPanelPopupQuest::SetData() {
    // Frees the entries in use before any are taken, so a second call does not list the goals
    // twice.
    ReturnEntries(m_queueInActive, m_queueActive);
    for (const QuestEntity& row : DataTableHelper::GetQuest()) {
        TakeEntry(m_queueInActive, m_queueActive, SlotQuest, TrGrid)->SetData(row);
    }
}

void UIPanelPopupQuest::Close() {
    BasePopup::Close();
    ReturnEntries(m_queueInActive, m_queueActive);
}
