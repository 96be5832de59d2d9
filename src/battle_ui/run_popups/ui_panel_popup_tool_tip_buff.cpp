/*
 * Shows the picture, name and description of one buff: the panel looks up the row by id and hands
 * it to its single slot.
 */
#include "battle_ui/run_popups/ui_panel_popup_tool_tip_buff.h"

#include "battle_ui/run_popups/popup_support.h"
#include "foundation/table/data_table_helper.h"

using namespace run_popups;

void UISlotTooltipSoulBuff::Describe(Schema<UISlotTooltipSoulBuff>& schema) {
    schema.Required("imagePassive", &UISlotTooltipSoulBuff::imagePassive);
    schema.Required("desc", &UISlotTooltipSoulBuff::desc);
    schema.Required("title", &UISlotTooltipSoulBuff::title);
}

// Everything shown is set on each call, so nothing of an earlier buff remains.
void UISlotTooltipSoulBuff::SetData(const AishaBuffEntity& buff) {
    ShowPicture(imagePassive, buff.Image);
    title->text(Localized(buff.Name));
    desc->text(BuffDescription(buff));
}

void UIPanelPopupToolTipBuff::Describe(Schema<UIPanelPopupToolTipBuff>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("slotSoulBuff", &UIPanelPopupToolTipBuff::slotSoulBuff);
}

void UIPanelPopupToolTipBuff::Validate() const {
    if (!BtnClose) Reject("only a close button closes it");
}

void UIPanelPopupToolTipBuff::SetData(uint32_t id) {
    // The slot does not keep the row, so it is needed only during this call.
    slotSoulBuff->SetData(DataTableHelper::GetAishaBuff(id));
}
