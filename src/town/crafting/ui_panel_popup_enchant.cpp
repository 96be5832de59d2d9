/*
 * Shows two tabs, stat-ups and craftable materials, through one pool of entries. Each tab first
 * clears the pool, then fills it from the start, creating entries only when the pool is too short.
 */
#include "town/crafting/ui_panel_popup_enchant.h"

#include "town/common/town_ui.h"
#include "town/crafting/ui_slot_up_grade.h"

void UIPanelPopupEnchant::Describe(Schema<UIPanelPopupEnchant>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("SlotUpGrade", &UIPanelPopupEnchant::SlotUpGrade);
    schema.Required("btnTapEnchant", &UIPanelPopupEnchant::btnTapEnchant);
    schema.Required("btnTapMake", &UIPanelPopupEnchant::btnTapMake);
    schema.Required("TrGrid", &UIPanelPopupEnchant::TrGrid);
    schema.NeverPlaced("the stat-up and crafting panel, which nothing in the game opens");
}

void UIPanelPopupEnchant::Start() {
    BasePopup::Start();
    btnTapEnchant->onClick.Subscribe(Bind(this, &UIPanelPopupEnchant::SetData));
    btnTapMake->onClick.Subscribe(Bind(this, &UIPanelPopupEnchant::TapMake));
}

void UIPanelPopupEnchant::BeginTab(bool crafting) {
    // Clearing hides the whole pool, so a shorter tab leaves no leftovers: after 8 stat-ups, 5
    // materials show 5 entries and 3 stay hidden.
    ClearEntries();
    // Only the button leading to the other tab is shown.
    town::Show(btnTapEnchant, crafting);
    town::Show(btnTapMake, !crafting);
}

void UIPanelPopupEnchant::SetData() {
    BeginTab(false);
    size_t index = 0;
    for (const StatusShopEntity& row : DataTableHelper::GetListStatUp()) {
        const auto entry = town::EntryAt(m_listItemSlot, index++, SlotUpGrade, TrGrid);
        entry->SetData(row);
        // A purchase can use up a material other entries need, so it redraws the counts of them
        // all.
        entry->eventCallback = Bind(this, &UIPanelPopupEnchant::Refresh);
    }
}

void UIPanelPopupEnchant::TapMake() {
    BeginTab(true);
    size_t index = 0;
    for (const MakeMaterialEntity& row : DataTableHelper::GetMaterialItem()) {
        // Rows without a recipe are skipped and do not advance index, so the pool is filled
        // without gaps.
        if (row.MakeId != 0) town::EntryAt(m_listItemSlot, index++, SlotUpGrade, TrGrid)->SetData(row);
    }
}

void UIPanelPopupEnchant::Refresh() {
    for (const auto& entry : m_listItemSlot) entry->RefreshGoods();
}

void UIPanelPopupEnchant::Close() {
    BasePopup::Close();
    ClearEntries();
}

void UIPanelPopupEnchant::ClearEntries() {
    for (const auto& entry : m_listItemSlot) entry->Clear();
}
