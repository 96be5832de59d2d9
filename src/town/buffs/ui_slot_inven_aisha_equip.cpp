/*
 * Shows one loadout slot and writes the equip flags when its buff changes. An id of 0 means empty,
 * and the held buff's cost is kept beside it for the tab's sums. SetData only draws, while
 * EquipChange and UnEquip also change the account. The tab tells each slot which index is
 * selected, and that decides both its colour and whether a click is reported.
 */
#include "town/buffs/ui_slot_inven_aisha_equip.h"

#include "town/common/town_ui.h"
#include "town/inventory/enchant_stars.h"
#include "town/inventory/equipment_ui.h"

void UISlotInvenAishaEquip::Describe(Schema<UISlotInvenAishaEquip>& schema) {
    schema.Required("imageBtn", &UISlotInvenAishaEquip::imageBtn);
    schema.Required("icon", &UISlotInvenAishaEquip::icon);
    schema.Required("enchant", &UISlotInvenAishaEquip::enchant);
    schema.Required("btnSlot", &UISlotInvenAishaEquip::btnSlot);
    schema.Required("sprDefault", &UISlotInvenAishaEquip::sprDefault);
    schema.Required("colorinActive", &UISlotInvenAishaEquip::colorinActive);
    schema.Optional("colorActive", &UISlotInvenAishaEquip::colorActive);
    schema.Required("m_index", &UISlotInvenAishaEquip::m_index);
}

void UISlotInvenAishaEquip::Start() {
    btnSlot->onClick.Subscribe(Bind(this, &UISlotInvenAishaEquip::OnClickFunction));
}

void UISlotInvenAishaEquip::SetData(uint32_t id) {
    SetData(DataTableHelper::GetAishaBuff(id));
}

void UISlotInvenAishaEquip::SetData(const AishaBuffEntity& row) {
    m_equipid = row.ID;
    m_cost = row.Cost;
    ShowPicture(icon, row.Image);
    DrawStars();
}

void UISlotInvenAishaEquip::DrawStars() {
    const auto buff = UserData::TryGetAishaBuff(m_equipid);
    // The tab calls this on all its slots, empty ones included, so a failed lookup simply leaves
    // the stars alone.
    if (!buff) return;
    enchant->SetActive(true);
    enchant->SetBuffLevel(buff->Lv, DataTableHelper::GetAishaBuff(m_equipid).Enchant);
}

void UISlotInvenAishaEquip::EquipChange(uint32_t id) {
    // The old buff's flag has to be cleared before SetData overwrites m_equipid, or its id would
    // be lost and it would stay equipped in the account.
    UserData::EquipAishaBuff(m_equipid, false);
    UserData::EquipAishaBuff(id, true);
    SetData(id);
    town::PopIcon(sequence, icon);
}

void UISlotInvenAishaEquip::UnEquip(uint32_t id) {
    if (id != m_equipid) return;
    UserData::EquipAishaBuff(id, false);
    ShowEmpty();
}

void UISlotInvenAishaEquip::TapInit(int selected) {
    isTap = selected == m_index;
    imageBtn->color(isTap ? colorinActive : colorActive);
}

void UISlotInvenAishaEquip::Clear() {
    m_equipid = 0;
    m_cost = 0;
}

void UISlotInvenAishaEquip::ShowEmpty() {
    // Resets the cost as well, so the tab's next sum counts this slot as 0.
    Clear();
    icon->sprite(sprDefault);
    enchant->SetActive(false);
}

void UISlotInvenAishaEquip::OnClickFunction() {
    // A click on the selected slot is dropped, as its list is already on show.
    if (!isTap) eventClick(m_index, m_cost);
}
