/*
 * Puts the component types of the inventory, crafting and companion screens, with their shared
 * popups and entries, into the one registry that the caller passes in.
 */
#include "town/inventory/components.h"

#include "town/buffs/buff_list.h"
#include "town/buffs/ui_lobby_inventory_aisha.h"
#include "town/buffs/ui_panel_popup_aisha_buy.h"
#include "town/buffs/ui_slot_inven_aisha_equip.h"
#include "town/crafting/ui_panel_popup_enchant.h"
#include "town/crafting/ui_slot_make_item.h"
#include "town/crafting/ui_slot_up_grade.h"
#include "town/inventory/enchant_stars.h"
#include "town/inventory/equipment_sets.h"
#include "town/inventory/item_detail_popups.h"
#include "town/inventory/purchase_popups.h"
#include "town/inventory/ui_lobby_inventory.h"
#include "town/inventory/ui_panel_popup_equip_detail.h"
#include "town/inventory/ui_slot_inven_equip.h"
#include "town/inventory/ui_slot_make_material.h"
#include "town/inventory/ui_stat_up_down.h"
#include "town/spare/equipment_cards.h"
#include "town/spare/messag_box_recovery.h"
#include "town/spare/ui_panel_popup_common.h"
#include "town/spare/ui_panel_popup_goods.h"
#include "town/spare/ui_slot_destory.h"
#include "town/spare/ui_slot_inven_item.h"

// The types are template arguments of Add, so a new component needs its header among the includes
// as well as its name in one of these lists.
void RegisterInventory(ComponentRegistry& registry) {
    // Shared bases such as StarRowBase and PurchasePopupBase are left out, and the types derived
    // from them are listed instead. UIPanelPopupItemDetail is a base too, but it has its place
    // here because UISlotSetEffect opens it directly.
    registry.Add<UILobbyInventory, UISlotInvenEquip, UIStatUpDown, UISlotEquipItem, UISlotSetEffect, UISetItemSlot,
                 UILobbyInventoryEquipItem, UISlotMakeMaterial, UISlotEnchantStar, UISlotEnchantStarPassive,
                 UIPanelPopupEquipDetail, UIPanelPopupEquipBuy, UIPanelPopupEquipBuyAisha, UIPanelPopupItemDetail,
                 UIPanelPopupItemDetailSell>();
    registry.Add<UISlotUpGrade, UIPanelPopupEnchant, UISlotMakeItem>();
    registry.Add<UILobbyInventoryAisha, UISlotInvenAishaEquip, UISlotEquipAishaBuff, UILobbyInventoryEquipBuff,
                 UIPanelPopupAishaBuy>();
    registry.Add<UIPanelPopupCommon, UIPanelPopupGoods, UISlotDestory, UISlotInvenItem, UISlotInvenItemSelect,
                 UISlotEquipInven, UIBtnEquip, MessagBoxRecovery>();
}
