/*
 * Draws one inventory slot that holds either a piece of equipment or a stack of goods. Each
 * SetData overload switches to its own part of the layout, and m_itemInfo tells the two apart
 * later: it is null for goods and for an empty slot. Equipment is drawn by DrawStats, which
 * Refresh runs again after the item has changed. Goods can be used up one at a time, with the
 * account holding the true count.
 */
#include "town/spare/ui_slot_inven_item.h"

#include "dungeon/run/in_game_manager.h"
#include "town/common/town_ui.h"
#include "town/inventory/equipment_ui.h"

namespace {

// The enchant level is shown beside the value and not added to it: 120 with level 3 reads "ATK:
// 120(+3)", and with level 0 "ATK: 120".
std::string StatLine(std::string_view label, int value, int enchant) {
    return enchant > 0 ? fmt::format("{}: {}(+{})", label, value, enchant) : fmt::format("{}: {}", label, value);
}

}  // namespace

void UISlotInvenItem::Describe(Schema<UISlotInvenItem>& schema) {
    schema.NeverPlaced("one of the town's spare screens, which nothing opens");
    schema.Required("textName", &UISlotInvenItem::textName);
    schema.Required("stat1", &UISlotInvenItem::stat1);
    schema.Required("stat2", &UISlotInvenItem::stat2);
    schema.Required("stat3", &UISlotInvenItem::stat3);
    schema.Required("textEnhance", &UISlotInvenItem::textEnhance);
    schema.Required("textCount", &UISlotInvenItem::textCount);
    schema.Required("textDesc", &UISlotInvenItem::textDesc);
    schema.Required("passiveText", &UISlotInvenItem::passiveText);
    schema.Required("itemIcon", &UISlotInvenItem::itemIcon);
    schema.Optional("imageGrade", &UISlotInvenItem::imageGrade);
    schema.Required("imageBack", &UISlotInvenItem::imageBack);
    schema.Required("imageIconBack", &UISlotInvenItem::imageIconBack);
    schema.Required("imagePassive", &UISlotInvenItem::imagePassive);
    schema.Optional("btnSlot", &UISlotInvenItem::btnSlot);
    schema.Optional("btnItemUse", &UISlotInvenItem::btnItemUse);
    schema.Optional("btnItemDetail", &UISlotInvenItem::btnItemDetail);
    schema.Optional("sprEmpty", &UISlotInvenItem::sprEmpty);
    schema.Required("objWeapon", &UISlotInvenItem::objWeapon);
    schema.Required("objGoods", &UISlotInvenItem::objGoods);
    schema.Required("objpassive", &UISlotInvenItem::objpassive);
    schema.Required("ActiveColor", &UISlotInvenItem::ActiveColor);
    schema.Required("InActiveColor", &UISlotInvenItem::InActiveColor);
}

void UISlotInvenItem::Start() {
    // The three buttons are optional in the schema, so each is checked before use.
    if (btnSlot) btnSlot->onClick.Subscribe(Bind(this, [this] { eventCallback(m_id); }));
    if (btnItemUse) btnItemUse->onClick.Subscribe(Bind(this, &UISlotInvenItem::Use));
    if (btnItemDetail) {
        btnItemDetail->onClick.Subscribe(Bind(this, [this] {
            // Goods and empty slots have no item, and their detail button does nothing.
            if (m_itemInfo) eventDetailCllback(m_itemInfo->ID);
        }));
    }
}

// Exactly one of the two parts is visible, and the slot itself is switched on with it.
void UISlotInvenItem::ShowPart(bool equipment) {
    objWeapon->SetActive(equipment);
    objGoods->SetActive(!equipment);
    object()->SetActive(true);
}

void UISlotInvenItem::Paint(const Color& color) {
    imageBack->color(color);
    imageIconBack->color(color);
}

void UISlotInvenItem::SetData(std::shared_ptr<ItemInfo> item) {
    ShowPart(true);
    m_itemInfo = std::move(item);
    if (m_itemInfo) {
        m_id = m_itemInfo->ID;
        return DrawStats();
    }
    // An empty slot stays visible in the equipment layout, with the empty sprite and neither name
    // nor mark.
    itemIcon->sprite(sprEmpty);
    textEnhance->text("");
    textName->text("");
}

void UISlotInvenItem::Refresh() {
    // Goods and empty slots have nothing to redraw, and DrawStats needs an item.
    if (!m_itemInfo) return;
    DrawStats();
    // DrawStats leaves a dash in this line for everything but armor; here it is blanked for items
    // that are not wearable.
    if (!town::IsWearable(*m_itemInfo)) stat2->text("");
}

// Needs m_itemInfo to be set, which both callers check. Names and base values come from the table,
// while the enchant level, shield, passive and worn state come from the item.
void UISlotInvenItem::DrawStats() {
    const ItemInfo& item = *m_itemInfo;
    const EquipEntity& row = DataTableHelper::GetEquipItem(item.ID);
    textName->text(town::Localized(row.Name));
    ShowPicture(itemIcon, row.Image);
    textEnhance->text(town::EnchantMark(item.Enchant));
    // A worn item loses its slot button, so it cannot be picked, and gets the active color.
    if (btnSlot) town::Show(btnSlot, !item.IsEquip);
    Paint(item.IsEquip ? ActiveColor : InActiveColor);
    // A placeholder that only the armor branch below replaces.
    stat2->text("-");
    // The passive shows only on weapons, even if another item carries one.
    objpassive->SetActive(IsWeapon(row.Equiptype) && item.GetPassive() != 0);
    // Reads back the state set just above, so the passive table is asked only for an ID other than
    // 0.
    if (objpassive->activeSelf()) {
        const ItemPassiveEntity& passive = DataTableHelper::GetItemPassiveBuff(item.GetPassive());
        ShowPicture(imagePassive, passive.Image);
        passiveText->text(town::Localized(passive.Name));
    }

    if (IsWeapon(row.Equiptype)) {
        stat1->text(StatLine("ATK", row.ATK, item.Enchant));
    } else if (row.Equiptype == eEQUIPTYPE::ARMOR) {
        stat1->text(StatLine("DEF", row.DEF, item.Enchant));
        // The shield is the item's own value, unlike DEF, which is the table's.
        stat2->text(fmt::format("SHIELD: {}", item.SHIELD));
    } else if (town::IsWearable(item)) {
        // Wearables other than armor show HP in the first line and keep the dash in the second.
        stat1->text(StatLine("HP", row.HP, item.Enchant));
    } else {
        stat1->text("");
        stat3->text("");
    }
}

void UISlotInvenItem::SetData(const MakeMaterialEntity& row, int useCount) {
    // Makes Refresh and the detail button ignore the slot while it shows goods.
    m_itemInfo = nullptr;
    // The count, ID and effect are kept for Use, which has no access to the row later.
    m_UseItemCount = useCount;
    m_Itemid = row.ID;
    m_UseEffectId = row.ItemEffectId;
    Paint(InActiveColor);
    ShowPart(false);
    ShowPicture(itemIcon, row.Image);
    textName->text(town::Localized(row.Name));
    textCount->text(town::Times(useCount));
    textDesc->text(town::Localized(row.Desc));
}

void UISlotInvenItem::Use() {
    // Stops further taps once the stack is used up; the slot itself stays visible.
    if (m_UseItemCount <= 0) return;
    // An item with this effect is not spent while the current run's indicator is already active.
    // Outside a run there is no manager, and the item is spent as usual.
    if (m_UseEffectId == static_cast<uint32_t>(ItemEffect::TreasurePos)) {
        const auto run = InGameManager::Instance_noneCreate();
        if (run && run->IsIndicatorActive) return;
    }
    UserData::SubtractGoodsItem(m_Itemid, 1);
    // Reads the count back from the account rather than lowering the local one, so the label
    // follows what is really held: a stack of 3 becomes 2.
    m_UseItemCount = UserData::GetGoodsItemCount(m_Itemid);
    textCount->text(town::Times(m_UseItemCount));
}
