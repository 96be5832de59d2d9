/*
 * Binds the template references of a buff panel and a skill slot. Their SetData methods are empty,
 * so these classes leave the template's pictures and texts as they are.
 */
#include "battle_ui/run_popups/empty_panels.h"

#include "battle_ui/hud/passive_bar.h"
#include "battle_ui/popup/ui_helpers.h"

void UIPanelPopupSelectBuff::Describe(Schema<UIPanelPopupSelectBuff>& schema) {
    schema.NeverPlaced("its SetData does nothing, and nothing opens it");
    schema.Inherit<BasePopup>();
    schema.Optional("slotBuff", &UIPanelPopupSelectBuff::slotBuff);
}

void UISlotSkillTree::Describe(Schema<UISlotSkillTree>& schema) {
    schema.Optional("Icon", &UISlotSkillTree::Icon);
    schema.Optional("textSkill", &UISlotSkillTree::textSkill);
}
