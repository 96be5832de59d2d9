/*
 * Draws equipment in two forms: a card with values from the equipment table, and a small panel
 * with the item's own values and its passive. Both are driven by SetData, which also makes the
 * object visible, and both look up the name by the item's ID. The card accepts an empty item,
 * while the panel needs a real one and takes its picture from the caller.
 */
#include "town/spare/equipment_cards.h"

#include "town/common/town_ui.h"
#include "town/inventory/equipment_ui.h"

void UISlotInvenItemSelect::Describe(Schema<UISlotInvenItemSelect>& schema) {
    schema.NeverPlaced("one of the town's spare screens, which nothing opens");
    schema.Required("textName", &UISlotInvenItemSelect::textName);
    schema.Required("itemIcon", &UISlotInvenItemSelect::itemIcon);
    schema.Optional("imageGrade", &UISlotInvenItemSelect::imageGrade);
    schema.Required("textEnhance", &UISlotInvenItemSelect::textEnhance);
    schema.Required("stat1", &UISlotInvenItemSelect::stat1);
    schema.Required("stat2", &UISlotInvenItemSelect::stat2);
    schema.Required("stat3", &UISlotInvenItemSelect::stat3);
    schema.Optional("sprEmpty", &UISlotInvenItemSelect::sprEmpty);
}

void UISlotInvenItemSelect::SetData(const std::shared_ptr<ItemInfo>& item) {
    object()->SetActive(true);
    // Blanks all three lines first, since an empty item or one that is neither weapon nor wearable
    // writes none of them below.
    SetLines("", "", "");
    // An empty item keeps the card visible, with the empty sprite and no text.
    if (!item) {
        itemIcon->sprite(sprEmpty);
        textName->text("");
        textEnhance->text("");
        return;
    }
    const EquipEntity& row = DataTableHelper::GetEquipItem(item->ID);
    textName->text(town::Localized(row.Name));
    ShowPicture(itemIcon, row.Image);
    // The mark is written for an unenchanted item too, as +0.
    textEnhance->text(fmt::format("+{}", item->Enchant));
    if (IsWeapon(row.Equiptype)) {
        // The values come straight from the table row, so the enchant level changes only the mark
        // above. A weapon with ATK 50 and CRI 5 reads "ATK: 50" and "CRI: 5", and the third line
        // stays blank.
        SetLines(fmt::format("ATK: {}", row.ATK), fmt::format("CRI: {}", row.CRI), "");
    } else if (town::IsWearable(*item)) {
        SetLines(fmt::format("DEF: {}", row.DEF), fmt::format("RES: {}", row.SPEED), fmt::format("INT: {}", row.INT));
    }
}

// Sets the three lines together, so no line can keep text from the item shown before.
void UISlotInvenItemSelect::SetLines(std::string_view first, std::string_view second, std::string_view third) {
    stat1->text(first);
    stat2->text(second);
    stat3->text(third);
}

void UISlotEquipInven::Describe(Schema<UISlotEquipInven>& schema) {
    schema.NeverPlaced("one of the town's spare screens, which nothing opens");
    schema.Required("textTitle", &UISlotEquipInven::textTitle);
    schema.Required("image", &UISlotEquipInven::image);
    schema.Required("textStat_A", &UISlotEquipInven::textStat_A);
    schema.Required("textValue_A", &UISlotEquipInven::textValue_A);
    schema.Required("textStat_B", &UISlotEquipInven::textStat_B);
    schema.Required("textValue_B", &UISlotEquipInven::textValue_B);
    schema.Required("btnClose", &UISlotEquipInven::btnClose);
    schema.Required("objPassive", &UISlotEquipInven::objPassive);
    schema.Required("iconPassive", &UISlotEquipInven::iconPassive);
    schema.Required("textPassive", &UISlotEquipInven::textPassive);
}

void UISlotEquipInven::Start() {
    btnClose->onClick.Subscribe(Bind(this, [this] {
        // Drops the panel's hold on the caller's sprite before hiding; the next SetData sets a new
        // one.
        image->sprite(nullptr);
        object()->SetActive(false);
    }));
}

void UISlotEquipInven::SetData(const ItemInfo& item, Asset<Sprite> picture) {
    object()->SetActive(true);
    // The panel takes over the sprite handle and does not load a picture by path, unlike the card.
    image->sprite(std::move(picture));
    textTitle->text(town::Localized(DataTableHelper::GetEquipItem(item.ID).Name));
    town::StatLines{textStat_A, textValue_A, textStat_B, textValue_B}.Fill(item);
    // A passive of 0 means that the item has none.
    objPassive->SetActive(item.GetPassive() != 0);
    // Leaves before the table lookup, which needs a real passive ID; the icon and text keep their
    // old content, but their group is hidden.
    if (item.GetPassive() == 0) return;
    const ItemPassiveEntity& passive = DataTableHelper::GetItemPassiveBuff(item.GetPassive());
    ShowPicture(iconPassive, passive.Image);
    // The translated description is a format text that takes the passive's value as its argument.
    textPassive->text(FormatText(town::Localized(passive.Desc), passive.Value));
}

void UIBtnEquip::Describe(Schema<UIBtnEquip>& schema) {
    schema.NeverPlaced("one of the town's spare screens, which nothing opens");
    schema.Required("btn1", &UIBtnEquip::btn1);
    schema.Required("btn2", &UIBtnEquip::btn2);
    schema.Required("btn3", &UIBtnEquip::btn3);
}

void UIBtnEquip::Start() {
    // The braces make a temporary list that copies the three references, so each button gets its
    // handler in a single loop.
    for (const auto& button : {btn1, btn2, btn3}) button->onClick.Subscribe(Bind(this, [] {}));
}
