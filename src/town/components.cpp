/*
 * Adds the town's component classes to the registry it is given, grouped by screen. Inventory
 * classes come in through their own function, and the rest are listed here as template arguments
 * of Add.
 */
#include "town/components.h"

#include "platform/scene/component.h"
#include "town/inventory/components.h"
#include "town/lobby/lobby_parts.h"
#include "town/lobby/town_advice.h"
#include "town/progress/ui_panel_popup_library.h"
#include "town/progress/ui_panel_popup_passive.h"
#include "town/progress/ui_panel_popup_quest.h"
#include "town/rewards/subtrac_goods.h"
#include "town/rewards/ui_panel_popup_in_app_reward.h"
#include "town/skins/skin_shop.h"
#include "town/skins/ui_panel_popup_skin.h"
#include "town/stages/ui_lobby_item_dungeon.h"
#include "town/stages/ui_panel_popup_hp_recovery.h"
#include "town/stages/ui_panel_popup_stagelist.h"
#include "town/tutorials/chat_tutorials.h"
#include "town/tutorials/tutorial_enchant.h"

// A new class for one of these screens has to be added to a list here, and its header included
// above, since the classes are named directly as types. Popups and the slots they show are listed
// together, which makes a forgotten slot class easier to spot.
void RegisterTown(ComponentRegistry& registry) {
    RegisterInventory(registry);
    registry.Add<SubtracGoods, UIPanelPopupInAppReward>();
    registry.Add<UILobbyInAppShop, UIPanelPopupSkinShop, UISlotSkinShop, UIPanelPopupSkin, UISlotSkin>();
    registry.Add<UIPanelPopupStagelist, UISlotStagelist, UISlotStageReward, UIPanelPopupHpRecovery>();
    registry.Add<UILobbyItemDungeon, UISlotItemDungeon>();
    registry
        .Add<UIPanelPopupQuest, UISlotQuest, UIPanelPopupPassive, UISlotPassive, UIPanelPopupLibrary, UISlotLibray>();
    registry.Add<UILobby, UILobbyBtn, UILobbyBtnBattleStart, UILobbyStage, UILobbyStageBtn, UISlotToggle, TownAdvice>();
    registry.Add<UIPanelPopupTutoTownEnchant, UIPanelPopupTutoTownDungeon, UIPanelPopupTutoTownDungeon_1>();
    registry.Add<TutorialEnchant, TutorialEnchant_Slot>();
}
