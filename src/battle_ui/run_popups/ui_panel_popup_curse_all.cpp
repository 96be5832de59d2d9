/*
 * Lists every curse in the table and lets the player lift an active one by watching an
 * advertisement. SetData fills one slot per row, creating slots only when there are more rows than
 * before, and Close hides them for reuse. A lifted curse is redrawn by its own slot, without
 * filling the list again.
 */
#include "battle_ui/run_popups/ui_panel_popup_curse_all.h"

#include "battle_ui/run_popups/popup_support.h"
#include "foundation/device/ads_manager.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

using namespace run_popups;

void UISlotCurseAll::Describe(Schema<UISlotCurseAll>& schema) {
    schema.Inherit<UIScrollerSlotBase>();
    schema.Required("btnCurse", &UISlotCurseAll::btnCurse);
    schema.Optional("btnRemoveBuyCurse", &UISlotCurseAll::btnRemoveBuyCurse);
    schema.Required("objStock", &UISlotCurseAll::objStock);
    schema.Optional("textRemainTime", &UISlotCurseAll::textRemainTime);
    schema.Optional("m_IsUpdate", &UISlotCurseAll::m_IsUpdate);
}

void UISlotCurseAll::Start() {
    btnCurse->onClick.Subscribe(Bind(this, &UISlotCurseAll::WatchAd));
}

void UISlotCurseAll::SetData(const StageCurseEntity& parma, bool isEquip) {
    ShowPicture(imageIcon, parma.Image);
    SetTitle(parma.Name);
    SetDesc(parma.Desc);
    DrawState(isEquip);
    m_ID = parma.ID;
}

void UISlotCurseAll::DrawState(bool isActive) {
    // The button and the stock object are opposites, so exactly one of them is switched on.
    objStock->SetActive(!isActive);
    Show(btnCurse, isActive);
}

void UISlotCurseAll::WatchAd() {
    // The callback is set before the advertisement is shown, so that its outcome reaches this
    // slot. Each click sets it anew, because the slots share one AdsManager.
    AdsManager::Instance()->eventRewardCallback = Bind(this, [this](bool isEarned) {
        // Without an earned reward the curse stays and the button remains, so the player can try
        // again.
        if (!isEarned) return;
        UserData::RemoveCurse(m_ID);
        DrawState(false);
    });
    AdsManager::Instance()->AdsShowReward();
}

void UISlotCurse::SetData(const StageCurseEntity& data) {
    ShowPicture(imageIcon, data.Image);
    SetDescReplace(data.Desc);
    SetTitle(data.Name);
}

void UIPanelPopupCurseAll::Describe(Schema<UIPanelPopupCurseAll>& schema) {
    schema.Inherit<BasePopup>();
    schema.Optional("title", &UIPanelPopupCurseAll::title);
    schema.Required("TrGrid", &UIPanelPopupCurseAll::TrGrid);
    schema.Required("slotCurseAll", &UIPanelPopupCurseAll::slotCurseAll);
}

void UIPanelPopupCurseAll::SetData() {
    const std::vector<StageCurseEntity>& rows = DataTableHelper::GetListStageCures();
    Show(slotCurseAll, false);
    for (size_t i = 0; i < rows.size(); ++i) {
        // SlotAt adds at most one slot per call, so the index has to rise from 0 without gaps.
        // With 10 rows, the first opening creates 10 slots and the next one none.
        const Ref<UISlotCurseAll> slot = SlotAt(m_listSlotCurseAll, i, slotCurseAll, TrGrid);
        Show(slot, true);
        slot->SetData(rows[i], UserData::IsCurse(rows[i].Type));
    }
    m_listMax = static_cast<int>(m_listSlotCurseAll.size());
}

void UIPanelPopupCurseAll::Close() {
    BasePopup::Close();
    for (const Ref<UISlotCurseAll>& slot : m_listSlotCurseAll) Show(slot, false);
}
