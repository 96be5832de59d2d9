/*
 * Offers buffs the player has not equipped and applies the chosen one together with its curse
 * value. The panel draws one row per slot, fills the slots and listens to each of them. A pressed
 * slot grants the buff and changes the gauge itself, then reports to the panel, which only closes.
 * A slot must be filled with SetData before it is pressed, since the press uses the values kept
 * there.
 */
#include "battle_ui/run_popups/ui_panel_popup_rune_buff.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/run_popups/popup_support.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

using namespace run_popups;

void UISlotRuneBuff::Describe(Schema<UISlotRuneBuff>& schema) {
    schema.Required("btnBuff", &UISlotRuneBuff::btnBuff);
    schema.Required("ImageIcon", &UISlotRuneBuff::ImageIcon);
    schema.Required("textName", &UISlotRuneBuff::textName);
    schema.Command("OnClickFunction", &UISlotRuneBuff::OnClickFunction);
}

void UISlotRuneBuff::Start() {
    btnBuff->onClick.Subscribe(Bind(this, &UISlotRuneBuff::OnClickFunction));
}

void UISlotRuneBuff::SetData(const AishaBuffEntity& param) {
    ShowPicture(ImageIcon, param.Image);
    textName->text(BuffDescription(param));
    m_ID = param.ID;
    m_passiveBuff = param.Type;
    // Kept until the press, when OnClickFunction passes it to AddCurse.
    m_cureValue = static_cast<float>(param.Handicap);
}

void UISlotRuneBuff::SetData(const ItemPassiveEntity& param) {
    ShowPicture(ImageIcon, param.Image);
    textName->text(Localized(param.Name));
    m_ID = param.ID;
    m_cureValue = static_cast<float>(param.Handicap);
}

// The event comes last because the panel answers it by closing; the buff and the curse are settled
// by then.
void UISlotRuneBuff::OnClickFunction() {
    UserData::User().EnchantAishaBuff(m_ID);
    UIGameManager::Instance()->AddCurse(m_cureValue);
    eventOnClick(m_ID);
}

void UIPanelPopupRuneBuff::Describe(Schema<UIPanelPopupRuneBuff>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("listRuneBuff", &UIPanelPopupRuneBuff::listRuneBuff);
    schema.Command("TestMode", &UIPanelPopupRuneBuff::TestMode);
    schema.NeverPlaced("a shop of companion buffs for the curse gauge that nothing in the game opens");
}

void UIPanelPopupRuneBuff::SetData() {
    // The loop below takes a row for each slot without a check, so DrawCards has to return at
    // least as many rows as there are slots: three slots read rows 0 to 2.
    const auto rows = DrawCards(*this, listRuneBuff.size(), DataTableHelper::GetAishaBuffList(),
                                [](const AishaBuffEntity& row) { return !UserData::IsEquipAishaBuff(row.Type); });
    for (size_t i = 0; i < listRuneBuff.size(); ++i) {
        listRuneBuff[i]->SetData(*rows[i]);
        listRuneBuff[i]->eventOnClick = Bind(this, &UIPanelPopupRuneBuff::OnClickBuff);
    }
}

void UIPanelPopupRuneBuff::TestMode() {
    SetData();
}

// The id is ignored because the slot has already granted the buff.
void UIPanelPopupRuneBuff::OnClickBuff(uint32_t /*id*/) {
    Close();
}
