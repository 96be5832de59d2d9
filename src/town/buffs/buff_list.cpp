/*
 * Fills a grid with the buffs that belong to one slot, and reacts to a tap on an entry. The list
 * hands every row of the buff table to an entry, and the entry hides itself if its cost does not
 * match the slot. A tap on an owned buff opens the popup for equipping, and otherwise the one for
 * buying; the popup reports back through the events set on it.
 */
#include "town/buffs/buff_list.h"

#include "town/buffs/ui_panel_popup_aisha_buy.h"
#include "town/common/town_ui.h"
#include "town/inventory/purchase_popups.h"
#include "town/rewards/ui_panel_popup_in_app_reward.h"

void UISlotEquipAishaBuff::Describe(Schema<UISlotEquipAishaBuff>& schema) {
    schema.Required("imageFrame", &UISlotEquipAishaBuff::imageFrame);
    schema.Required("imagBack", &UISlotEquipAishaBuff::imagBack);
    schema.Required("Icon", &UISlotEquipAishaBuff::Icon);
    schema.Required("textName", &UISlotEquipAishaBuff::textName);
    schema.Required("cost", &UISlotEquipAishaBuff::cost);
    schema.Required("sprEquip", &UISlotEquipAishaBuff::sprEquip);
    schema.Required("sprUnEquip", &UISlotEquipAishaBuff::sprUnEquip);
    schema.Required("btnItem", &UISlotEquipAishaBuff::btnItem);
    schema.Required("InActive", &UISlotEquipAishaBuff::InActive);
}

void UISlotEquipAishaBuff::Start() {
    // Subscribed here rather than in `SetData`, which runs again whenever the list is refilled and
    // would add a handler each time.
    btnItem->onClick.Subscribe(Bind(this, &UISlotEquipAishaBuff::OnClcickBuy));
}

void UISlotEquipAishaBuff::SetData(uint32_t id, int slotIndex, int remainCost) {
    SetData(DataTableHelper::GetAishaBuff(id), slotIndex, remainCost);
}

void UISlotEquipAishaBuff::SetData(const AishaBuffEntity& row, int slotIndex, int remainCost) {
    object()->name(fmt::format("Buff{}", row.ID));
    m_slotIndex = slotIndex;
    m_id = row.ID;
    Refresh(remainCost);
    // Slot 0 shows the buffs that cost 1, slot 1 those that cost 2. The id is stored and `Refresh`
    // has run before this return, so hidden entries can still be refreshed with the others.
    // Nothing in here shows an entry again, so it has to be active beforehand.
    if (row.Cost != m_slotIndex + 1) return SetActive(false);
    textName->text(town::Localized(row.Name));
    ShowPicture(Icon, row.Image);
    cost->text(fmt::format("Cost: {}", row.Cost));
}

void UISlotEquipAishaBuff::Refresh(int remainCost) {
    // Kept for the popup that a later tap opens.
    m_remainCost = remainCost;
    // Null means that the player does not own the buff, so it is tested before `IsEquip` is read.
    const auto buff = UserData::TryGetAishaBuff(m_id);
    m_isOwn = buff != nullptr;
    imagBack->sprite(buff && buff->IsEquip ? sprEquip : sprUnEquip);
    for (const auto& part : {Icon, imagBack, imageFrame}) part->color(m_isOwn ? Color{} : InActive);
}

void UISlotEquipAishaBuff::OnClcickBuy() {
    if (m_isOwn) {
        const auto popup = town::Open<UIPanelPopupAishaBuy>();
        popup->eventEquip = Bind(this, &UISlotEquipAishaBuff::OnEquip);
        popup->eventUnEquip = Bind(this, &UISlotEquipAishaBuff::OnUnEquip);
        popup->SetData(m_id, m_remainCost);
    } else {
        const auto popup = town::Open<UIPanelPopupEquipBuyAisha>();
        popup->eventBuy = Bind(this, &UISlotEquipAishaBuff::OnBought);
        popup->SetData(m_id);
    }
}

void UISlotEquipAishaBuff::OnBought() {
    const AishaBuffEntity& row = DataTableHelper::GetAishaBuff(m_id);
    // The buff is added before `Refresh`, which looks up ownership in the user data and would
    // otherwise leave the entry greyed as not owned.
    UserData::AddAishaBuff(m_id);
    Refresh(m_remainCost);
    town::Open<UIPanelPopupInAppReward>()->SetData(row.Image, row.Name);
}

void UILobbyInventoryEquipBuff::Describe(Schema<UILobbyInventoryEquipBuff>& schema) {
    schema.Required("itemSlot", &UILobbyInventoryEquipBuff::itemSlot);
    schema.Required("TrGrid", &UILobbyInventoryEquipBuff::TrGrid);
}

void UILobbyInventoryEquipBuff::InIt(int remainCost, int slotIndex) {
    Clear();
    size_t index = 0;
    for (const AishaBuffEntity& row : DataTableHelper::GetAishaBuffList()) {
        // The index counts hidden rows too, so an entry keeps the same row of the table whichever
        // slot is shown.
        const auto entry = town::EntryAt(listSlot, index++, itemSlot, TrGrid);
        entry->SetData(row, slotIndex, remainCost);
        // Assigned, not subscribed, so filling the list again replaces the handler.
        entry->eventEquip = Bind(this, &UILobbyInventoryEquipBuff::OnEquip);
        entry->eventUnEquip = Bind(this, &UILobbyInventoryEquipBuff::OnUnEquip);
    }
}

void UILobbyInventoryEquipBuff::Refresh(int remainCost) {
    for (const auto& entry : listSlot) entry->Refresh(remainCost);
}

void UILobbyInventoryEquipBuff::Clear() {
    // Entries are hidden and stay in `listSlot`, where `InIt` can take them up again.
    for (const auto& entry : listSlot) entry->SetActive(false);
}
