/*
 * Fills the popup with the picture, description and name of one active curse, picked by its
 * position among them.
 */
#include "battle_ui/run_popups/ui_panel_popup_tool_tip_curse.h"

#include "battle_ui/popup/ui_helpers.h"
#include "foundation/table/data_table_helper.h"

void UIPanelPopupToolTipCurse::Describe(Schema<UIPanelPopupToolTipCurse>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("ImageCurse", &UIPanelPopupToolTipCurse::ImageCurse);
    schema.Required("Desc", &UIPanelPopupToolTipCurse::Desc);
    schema.Required("Title", &UIPanelPopupToolTipCurse::Title);
}

void UIPanelPopupToolTipCurse::Validate() const {
    if (!BtnClose) Reject("only a close button closes it");
}

void UIPanelPopupToolTipCurse::SetData(int index, const Dictionary<uint32_t, CurseActiveData>& dicCurse) {
    // With two active curses, 0 and 1 pass, while -1 and 2 return and leave the picture and texts
    // as they were.
    if (index < 0 || index >= std::ssize(dicCurse)) return;
    // The position follows the dictionary's own iteration order, so the caller must count its
    // icons in that order too.
    const StageCurseEntity& curse = DataTableHelper::GetStageCures(std::next(dicCurse.begin(), index)->first);
    ShowPicture(ImageCurse, curse.Image);
    Desc->text(Localized(curse.Desc));
    Title->text(Localized(curse.Name));
}
