/*
 * Draws a worn piece of equipment or an empty slot, and hands the piece with its picture to
 * eventCallback on a tap. The tap handler reads what the latest SetData stored, so it is
 * subscribed only once.
 */
#include "town/inventory/ui_slot_inven_equip.h"

#include "town/common/town_ui.h"
#include "town/inventory/enchant_stars.h"
#include "town/inventory/equipment_ui.h"

void UISlotInvenEquip::Describe(Schema<UISlotInvenEquip>& schema) {
    schema.Required("textName", &UISlotInvenEquip::textName);
    schema.Required("itemIcon", &UISlotInvenEquip::itemIcon);
    schema.Required("imageBack", &UISlotInvenEquip::imageBack);
    schema.Required("textEnhance", &UISlotInvenEquip::textEnhance);
    schema.Optional("btnSlot", &UISlotInvenEquip::btnSlot);
    schema.Optional("sprEmpty", &UISlotInvenEquip::sprEmpty);
    schema.Required("slotEnchant", &UISlotInvenEquip::slotEnchant);
}

void UISlotInvenEquip::Start() {
    if (btnSlot) btnSlot->onClick.Subscribe(Bind(this, [this] { eventCallback(m_item, spriteImage); }));
}

void UISlotInvenEquip::SetData(eEQUIPTYPE type, std::shared_ptr<ItemInfo> item) {
    object()->SetActive(true);
    invenType = type;
    // Has to be worked out before the move below overwrites m_item. Going from ID 3 to ID 5 counts
    // as a replacement; filling an empty slot, emptying it or redrawing the same ID does not.
    const bool replaced = m_item && item && m_item->ID != item->ID;
    m_item = std::move(item);
    spriteImage = m_item ? content::LoadResource<Sprite>(DataTableHelper::GetEquipItem(m_item->ID).Image) : nullptr;
    itemIcon->sprite(m_item ? spriteImage : sprEmpty);
    textName->text("");
    textEnhance->text(town::EnchantMark(m_item ? m_item->Enchant : 0));
    // Tier colour and stars are read from the item, so an empty slot ends here.
    if (!m_item) return;

    imageBack->color(CommonDefine::GetTierColor(m_item->Grade));
    slotEnchant->SetData(*m_item);
    if (replaced) town::PopIcon(sequence, itemIcon);
}
