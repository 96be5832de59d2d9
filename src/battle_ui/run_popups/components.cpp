/*
 * Adds the component classes of the run popups to the registry that it is given. The calls follow
 * the order of the includes, and a popup is added together with the slots that belong to it. A new
 * popup class needs its header above and its name in one of the calls.
 */
#include "battle_ui/run_popups/components.h"

#include "battle_ui/run_popups/buff_slots.h"
#include "battle_ui/run_popups/empty_panels.h"
#include "battle_ui/run_popups/result_slots.h"
#include "battle_ui/run_popups/stage_map_icons.h"
#include "battle_ui/run_popups/ui_panel_popup_active_skill.h"
#include "battle_ui/run_popups/ui_panel_popup_buff_item.h"
#include "battle_ui/run_popups/ui_panel_popup_curse_all.h"
#include "battle_ui/run_popups/ui_panel_popup_game_over.h"
#include "battle_ui/run_popups/ui_panel_popup_hp.h"
#include "battle_ui/run_popups/ui_panel_popup_level_up.h"
#include "battle_ui/run_popups/ui_panel_popup_pause.h"
#include "battle_ui/run_popups/ui_panel_popup_rune_buff.h"
#include "battle_ui/run_popups/ui_panel_popup_skill_select.h"
#include "battle_ui/run_popups/ui_panel_popup_special_skill.h"
#include "battle_ui/run_popups/ui_panel_popup_stage_map.h"
#include "battle_ui/run_popups/ui_panel_popup_stage_result.h"
#include "battle_ui/run_popups/ui_panel_popup_tool_tip_buff.h"
#include "battle_ui/run_popups/ui_panel_popup_tool_tip_curse.h"

// Works only on the registry passed in and keeps no reference to it. The shared base BasePopup is
// not added here; a popup takes over its fields through Inherit in its own Describe.
void RegisterRunPopups(ComponentRegistry& registry) {
    registry.Add<UISlotRuneRemove, UISlotRemoveMessage, UISlotSkill>();
    // Classes whose Describe marks them as never placed are listed like the others, here and in
    // the call above.
    registry.Add<UIPanelPopupSelectBuff, UIPanelPopupSkillTree, UISlotSkillTree>();
    registry.Add<UISlotResultDropItem, UISlotResultItem>();
    registry.Add<StageIcon, PlayerIcon>();
    registry.Add<UISlotActiveSkill, UIPanelPopupActiveSkill>();
    registry.Add<UISlotBuffItem, UIPanelPopupBuffItem>();
    registry.Add<UISlotCurseAll, UISlotCurse, UIPanelPopupCurseAll>();
    registry.Add<UIPanelPopupGameOver>();
    registry.Add<UIPanelPopupHP>();
    registry.Add<UISlotStatUp, UIPanelPopupLevelUp>();
    // UIPanelPopupSettings has no include under its own name, so a search for its header has to
    // start from the class and not from the list above.
    registry.Add<UIPanelPopupPause, UIPanelPopupSettings>();
    registry.Add<UISlotRuneBuff, UIPanelPopupRuneBuff>();
    registry.Add<UISlotSkillBuy, UIPanelPopupSkillSelect>();
    registry.Add<UISlotSpecialItem, UIPanelPopupSpecialSkill>();
    registry.Add<UIPanelPopupStageMap>();
    registry.Add<UIPanelPopupStageResult>();
    registry.Add<UISlotTooltipSoulBuff, UIPanelPopupToolTipBuff>();
    registry.Add<UIPanelPopupToolTipCurse>();
}
