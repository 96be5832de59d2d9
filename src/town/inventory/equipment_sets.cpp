/*
 * Builds the list of equipment sets and keeps it in step with what the account owns and wears.
 * InIt makes an entry for each set row, and SetData passes the ids down to the four pieces and the
 * effect. Refresh takes the same path later, but rereads only ownership, wear and the active
 * effect. A tap on a piece opens its details or a purchase popup, whose eventBuy leads back to
 * OnBought.
 */
#include "town/inventory/equipment_sets.h"

#include "platform/ui/effects.h"
#include "town/common/town_ui.h"
#include "town/inventory/equipment_ui.h"
#include "town/inventory/item_detail_popups.h"
#include "town/inventory/purchase_popups.h"
#include "town/lobby/ui_lobby.h"
#include "town/rewards/ui_panel_popup_in_app_reward.h"

void UISlotEquipItem::Describe(Schema<UISlotEquipItem>& schema) {
    schema.Required("ImageGrade", &UISlotEquipItem::ImageGrade);
    schema.Required("imagItem", &UISlotEquipItem::imagItem);
    schema.Required("textName", &UISlotEquipItem::textName);
    schema.Required("objEquip", &UISlotEquipItem::objEquip);
    schema.Required("InActive", &UISlotEquipItem::InActive);
    schema.Required("InActiveItem", &UISlotEquipItem::InActiveItem);
    schema.Optional("ActiveItem", &UISlotEquipItem::ActiveItem);
    schema.Required("btnItem", &UISlotEquipItem::btnItem);
}

void UISlotEquipItem::Start() {
    btnItem->onClick.Subscribe(Bind(this, &UISlotEquipItem::OnClick));
}

// Name and picture come from the table and stay fixed for this id. What depends on the account is
// left to Refresh, so that it can be repeated alone.
void UISlotEquipItem::SetData(uint32_t id) {
    const EquipEntity& row = DataTableHelper::GetEquipItem(id);
    m_id = row.ID;
    textName->text(town::Localized(row.Name));
    ShowPicture(imagItem, row.Image);
    Refresh();
}

// The pointer is fetched again each time, because a piece that was missing may have been bought
// since. An owned piece takes its frame colour from its own Grade, and a missing one from
// InActive.
void UISlotEquipItem::Refresh() {
    m_itemInfo = UserData::GetInvenEquipItem(m_id);
    // The null test must come first, since a piece that is not owned has no IsEquip to read.
    objEquip->SetActive(m_itemInfo && m_itemInfo->IsEquip);
    imagItem->color(m_itemInfo ? ActiveItem : InActiveItem);
    ImageGrade->color(m_itemInfo ? CommonDefine::GetTierColor(m_itemInfo->Grade) : InActive);
}

// The branch depends on the pointer from the last Refresh, so a change of ownership has to be
// followed by one. Otherwise the tap would still offer a piece that is already owned.
void UISlotEquipItem::OnClick() {
    if (m_itemInfo) return town::OpenDetail(m_itemInfo, imagItem->sprite(), Unowned(&UILobby::InvenEquipRefresh));
    const auto popup = town::Open<UIPanelPopupEquipBuy>();
    popup->SetData(m_id);
    popup->eventBuy = Bind(this, &UISlotEquipItem::OnBought);
}

// The popup has already taken the diamonds when this runs, so nothing is charged here. Refresh
// follows the addition so that the slot picks up the new item and the next tap can open its
// details.
void UISlotEquipItem::OnBought() {
    const EquipEntity& row = DataTableHelper::GetEquipItem(m_id);
    UserData::AddEquiptem(m_id);
    Refresh();
    town::Open<UIPanelPopupInAppReward>()->SetData(row.Image, row.Name);
}

void UISlotSetEffect::Describe(Schema<UISlotSetEffect>& schema) {
    schema.Optional("UIShiny", &UISlotSetEffect::UIShiny);
    schema.Required("imageIcon", &UISlotSetEffect::imageIcon);
    schema.Required("imageBack", &UISlotSetEffect::imageBack);
    schema.Optional("Active", &UISlotSetEffect::Active);
    schema.Required("InActive", &UISlotSetEffect::InActive);
    schema.Required("btnItemDetail", &UISlotSetEffect::btnItemDetail);
}

void UISlotSetEffect::Start() {
    btnItemDetail->onClick.Subscribe(Bind(this, [this] {
        // IsActive is the value from the last Refresh, so a tap on an unlit effect does nothing.
        if (IsActive) town::Open<UIPanelPopupItemDetail>()->SetData(DataTableHelper::GetStatUp(m_ID));
    }));
}

void UISlotSetEffect::SetData(uint32_t id) {
    m_ID = id;
    ShowPicture(imageIcon, DataTableHelper::GetStatUp(id).Image);
    Refresh();
}

void UISlotSetEffect::Refresh() {
    IsActive = m_ID == UserData::s_SetEffect;
    imageIcon->color(IsActive ? Active : InActive);
    imageBack->color(IsActive ? Active : InActive);
}

void UISetItemSlot::Describe(Schema<UISetItemSlot>& schema) {
    schema.Required("textTitle", &UISetItemSlot::textTitle);
    schema.Required("items", &UISetItemSlot::items);
    schema.Required("UISlotSetEffect", &UISetItemSlot::UISlotSetEffect);
}

// Pieces and equipment ids are paired by position, so items[0] shows the first of the row's
// EquipSlots. The scene object is renamed after the row, for example "Set3" for ID 3.
void UISetItemSlot::SetData(const SetItemEntity& row) {
    object()->name(fmt::format("Set{}", row.ID));
    textTitle->text(town::Localized(row.Name));
    for (size_t i = 0; i < items.size(); ++i) items[i]->SetData(row.EquipSlots()[i]);
    UISlotSetEffect->SetData(row.SetEffect);
}

void UISetItemSlot::Refresh() {
    for (const auto& item : items) item->Refresh();
    UISlotSetEffect->Refresh();
}

void UILobbyInventoryEquipItem::Describe(Schema<UILobbyInventoryEquipItem>& schema) {
    schema.Required("itemSlot", &UILobbyInventoryEquipItem::itemSlot);
    schema.Required("TrGrid", &UILobbyInventoryEquipItem::TrGrid);
}

// The index runs from zero along the table, which keeps the entries in the order of the rows.
void UILobbyInventoryEquipItem::InIt() {
    size_t index = 0;
    for (const SetItemEntity& row : DataTableHelper::GetSetItem())
        town::EntryAt(listSlot, index++, itemSlot, TrGrid)->SetData(row);
}

// Before InIt has run the list is empty, and this does nothing.
void UILobbyInventoryEquipItem::Refresh() {
    for (const auto& entry : listSlot) entry->Refresh();
}
