/*
 * Lists the account's materials with their counts, using entries that move between an active and
 * an inactive queue. SetData can run again while the popup is open.
 */
#include "town/spare/ui_panel_popup_goods.h"

#include "town/common/town_ui.h"
#include "town/inventory/ui_slot_make_material.h"

void UIPanelPopupGoods::Describe(Schema<UIPanelPopupGoods>& schema) {
    schema.NeverPlaced("one of the town's spare screens, which nothing opens");
    schema.Inherit<BasePopup>();
    schema.Required("slotMaterial", &UIPanelPopupGoods::slotMaterial);
    schema.Required("grid", &UIPanelPopupGoods::grid);
    schema.Required("objEmpty", &UIPanelPopupGoods::objEmpty);
}

void UIPanelPopupGoods::SetData() {
    // Hands back the entries of an earlier call first, or the old ones would stay beside the new.
    town::ReturnEntries(m_queueInActive, m_queueActive);
    // The original serves only as the pattern for entries and must not appear as one itself.
    slotMaterial->SetActive(false);
    const auto& goods = UserData::User().dicMakeData;
    objEmpty->SetActive(goods.empty());
    for (const auto& [id, count] : goods) {
        town::TakeEntry(m_queueInActive, m_queueActive, slotMaterial, grid)
            ->SetData(DataTableHelper::GetMaterialItem(id), count);
    }
}

void UIPanelPopupGoods::Close() {
    BasePopup::Close();
    town::ReturnEntries(m_queueInActive, m_queueActive);
}
