/*
 * Adds the battle interface's component types to the registry it is given, then passes that
 * registry on for the run popups. `RegisterGame` calls it during set-up, before the services are
 * installed and before the first scene is loaded. It keeps no state of its own.
 */
#include "battle_ui/components.h"

#include "battle_ui/hud/aisha_buttons.h"
#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/companion_cue.h"
#include "battle_ui/hud/damage_hit.h"
#include "battle_ui/hud/danger_signs.h"
#include "battle_ui/hud/dialog.h"
#include "battle_ui/hud/icon_rows.h"
#include "battle_ui/hud/passive_bar.h"
#include "battle_ui/hud/text_writer.h"
#include "battle_ui/hud/ui_aisha_hp.h"
#include "battle_ui/hud/ui_combo_text.h"
#include "battle_ui/hud/ui_fill_amount.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/hud/ui_monster_hp.h"
#include "battle_ui/hud/ui_player_hp.h"
#include "battle_ui/hud/ui_stage_wave.h"
#include "battle_ui/hud/use_cue.h"
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_panel_popup_loading.h"
#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "battle_ui/popup/ui_slot_bases.h"
#include "battle_ui/run_popups/banners.h"
#include "battle_ui/run_popups/components.h"
#include "battle_ui/title/popup_cloud.h"
#include "battle_ui/title/popup_languae.h"
#include "battle_ui/title/popup_notify.h"
#include "battle_ui/tutorials/gesture_tutorials.h"
#include "battle_ui/tutorials/ui_panel_popup_ghoul_message.h"
#include "battle_ui/tutorials/ui_slot_tuto_chat.h"
#include "battle_ui/widgets/coin_flight.h"
#include "battle_ui/widgets/small_widgets.h"

// The types are template arguments, so a new component needs its header included above as well as
// its name in one of these lists.
void RegisterBattleUi(ComponentRegistry& registry) {
    // The page probe finds open panels by asking the canvas for `BasePopup` components, so it
    // relies on popups being reachable through that type.
    registry.Add<PopupUI, BasePopup, UIPanelPopupLoading, UIPanelPopupNotify>();
    registry.Add<UIScrollerSlotBase, UISlotBase, UISlotBuff>();
    registry.Add<UIGameManager, UIFillAmount, UIPlayerHP, UIAishaHP, UIMonsterHP, UIStageWave, UICurse, UIAishaBuff>();
    registry.Add<CompanionCue, UseCue>();
    registry.Add<UIGold, UIComboText, BattleSystemMessage, BattleSystemMessageSlot, TextWriter, Dialog, DamageHit>();
    registry.Add<DamageText, UIBuffBottom, UISlotBuffBottom, UISlotBuffCoolTime, UISlotBuffIcon>();
    // The two buttons share the behaviour of `AishaButton`, which is not listed itself: it leaves
    // `Act` to them, and they are what a scene can hold.
    registry.Add<BtnActiveHealAisha, BtnActiveSkillAisha, UIReward, UIPanelPopupReward, UIPanelPopupWave>();
    registry.Add<Coin, UIDynamicPool, UIText, UIToastMessage, UIAnimationEvent, UIArrowUpDown, UIPopulateMesh>();
    registry.Add<SkillDot, UI_TouchDrag, FPS_UI, UIGridBtn, DangerSigns>();
    registry.Add<PopupCloud, PopupLanguae, PopupNotify>();
    registry.Add<UIPanelPopupTutoBtnHand, UIPanelPopupTutoTouchPad, UIPanelPopupTutoBattle, UIPanelPopupTutoEvade>();
    registry.Add<UIPanelPopupTuto10Combo, UIPanelPopupTuto20Combo, UIPanelPopupTutoBattleStamina>();
    registry.Add<UIPanelPopupTutoActiveSkill, UIPanelPopupGhoulMessage, UISlotTutoChat, LessonNudge>();
    // The run popups have a list of their own, declared in battle_ui/run_popups/components.h; a
    // new one belongs there and needs no change here.
    RegisterRunPopups(registry);
}
