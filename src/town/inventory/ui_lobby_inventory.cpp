/*
 * Draws the inventory tab: the four worn pieces, the combat values, and below them either the sets
 * or the goods. SetData opens the tab and Refresh redraws it in place, both through DrawFighter,
 * with the figures read afresh from UserData. Refresh is also the callback given to the detail
 * popup and the goods entries, which brings changes made there back to this tab. ShowPage switches
 * the lower half and clears the goods entries, so TapGoods fills them after calling it.
 */
#include "town/inventory/ui_lobby_inventory.h"

#include "battle_ui/hud/ui_fill_amount.h"
#include "town/common/town_ui.h"
#include "town/inventory/equipment_sets.h"
#include "town/inventory/equipment_ui.h"
#include "town/inventory/ui_slot_inven_equip.h"
#include "town/inventory/ui_slot_make_material.h"
#include "town/inventory/ui_stat_up_down.h"

namespace {
// A value of 250 gives a bar of 0.25, and 1000 gives 1.
constexpr float kBarPerPoint = 0.001f;
// Critical is scaled by hundredths instead, so 35 gives 0.35.
constexpr float kBarPerPercent = 0.01f;
}  // namespace

void UILobbyInventory::Describe(Schema<UILobbyInventory>& schema) {
    schema.Required("textLv", &UILobbyInventory::textLv);
    schema.Required("textHP", &UILobbyInventory::textHP);
    schema.Required("btnTapEquip", &UILobbyInventory::btnTapEquip);
    schema.Required("btnTapItem", &UILobbyInventory::btnTapItem);
    schema.Optional("imageCharacter", &UILobbyInventory::imageCharacter);
    schema.Required("objSlotWeapon", &UILobbyInventory::objSlotWeapon);
    schema.Required("objSlotArmor", &UILobbyInventory::objSlotArmor);
    schema.Required("objSlotGloves", &UILobbyInventory::objSlotGloves);
    schema.Required("objSlotBoots", &UILobbyInventory::objSlotBoots);
    schema.Required("slotMaterial", &UILobbyInventory::slotMaterial);
    schema.Required("UIInventoryEquipItem", &UILobbyInventory::UIInventoryEquipItem);
    schema.Required("objMakeGoods", &UILobbyInventory::objMakeGoods);
    schema.Required("objNoGoods", &UILobbyInventory::objNoGoods);
    schema.Required("statAtk", &UILobbyInventory::statAtk);
    schema.Required("statCri", &UILobbyInventory::statCri);
    schema.Required("statDef", &UILobbyInventory::statDef);
    schema.Required("statHP", &UILobbyInventory::statHP);
    schema.Required("ExpFillAmount", &UILobbyInventory::ExpFillAmount);
}

void UILobbyInventory::Start() {
    btnTapEquip->onClick.Subscribe(Bind(this, &UILobbyInventory::TapEquip));
    btnTapItem->onClick.Subscribe(Bind(this, &UILobbyInventory::TapGoods));
    // The set entries are made once here. Later calls only refresh them.
    UIInventoryEquipItem->InIt();
}

void UILobbyInventory::SetData() {
    UserData::SetAishaInit();
    DrawFighter();
    textHP->text(std::to_string(static_cast<int>(UserData::MaxHp())));
    const AccountData& account = UserData::User();
    ExpFillAmount->SetFillAmount(account.Exp / DataTableHelper::GetLevel(account.Lv).Exp);
    // A reward taken on another tab may have added a piece.
    UIInventoryEquipItem->Refresh();
    // This comes last and puts the tab back on the sets, whichever page was open before.
    TapEquip();
}

void UILobbyInventory::Refresh() {
    DrawFighter();
    // Weaker boots lower the maximum below the HP that he has.
    const int maxHp = static_cast<int>(UserData::MaxHp());
    // With 120 HP and a new maximum of 100, the text gets 100 and 100. Only the text is capped,
    // and the stored HP is not changed. The casts drop fractions, so 99.7 reads as 99.
    textHP->text(FormatText(town::Localized("UI_STAT_HP"), std::min(static_cast<int>(UserData::HP()), maxHp), maxHp));
    for (const auto& entry : m_listItemSlot) entry->RefrehEquip();
    UIInventoryEquipItem->Refresh();
}

void UILobbyInventory::DrawFighter() {
    const auto fill = [this](Ref<UISlotInvenEquip> slot, eEQUIPTYPE type, std::shared_ptr<ItemInfo> item) {
        slot->SetData(type, std::move(item));
        slot->eventCallback = Bind(this, &UILobbyInventory::OnClickEquip);
    };
    // SWORD stands for the weapon slot as a whole and is passed whatever weapon is worn, or none.
    fill(objSlotWeapon, eEQUIPTYPE::SWORD, UserData::GetWeapon());
    fill(objSlotArmor, eEQUIPTYPE::ARMOR, UserData::GetArmor());
    fill(objSlotGloves, eEQUIPTYPE::GLOVES, UserData::GetGloves());
    fill(objSlotBoots, eEQUIPTYPE::BOOTS, UserData::GetBoots());

    textLv->text(FormatText(town::Localized("UI_STAT_LV"), UserData::User().Lv));
    statAtk->SetData(UserData::Power(), UserData::Power() * kBarPerPoint);
    statCri->SetData(UserData::Critical(), UserData::Critical() * kBarPerPercent);
    statDef->SetData(UserData::DefenceUI(), UserData::DefenceUI() * kBarPerPoint);
    statHP->SetData(UserData::MaxHp(), UserData::MaxHp() * kBarPerPoint);
}

// The entries are emptied but stay in the list, so that TapGoods can fill the same ones again.
void UILobbyInventory::Close() {
    for (const auto& entry : m_listItemSlot) entry->Clear();
}

// Only the button that leads to the other page is shown: on the goods page that is btnTapEquip,
// and on the sets page btnTapItem.
void UILobbyInventory::ShowPage(bool goods) {
    Close();
    town::Show(btnTapEquip, goods);
    town::Show(btnTapItem, !goods);
    objMakeGoods->SetActive(goods);
    UIInventoryEquipItem->SetActive(!goods);
}

void UILobbyInventory::TapEquip() {
    ShowPage(false);
}

void UILobbyInventory::TapGoods() {
    ShowPage(true);
    // The original serves only to make entries from, and would otherwise stand among them as one
    // too many.
    slotMaterial->SetActive(false);
    size_t index = 0;
    // Entries are filled by position and not by id. If five goods were listed before and three are
    // now, entries 0 to 2 are filled again, and 3 and 4 stay empty from the Close in ShowPage.
    for (const auto& [id, count] : UserData::User().dicMakeData) {
        const auto entry = town::EntryAt(m_listItemSlot, index++, slotMaterial, slotMaterial->transform()->parent());
        entry->SetData(DataTableHelper::GetMaterialItem(id), count);
        // A change made through an entry redraws the whole tab, not just that entry.
        entry->eventCallback = Bind(this, &UILobbyInventory::Refresh);
    }
    // After the loop the index equals the number of goods, so 0 means that there was nothing to
    // list.
    objNoGoods->SetActive(index == 0);
}

void UILobbyInventory::OnClickEquip(std::shared_ptr<ItemInfo> item, Asset<Sprite> image) {
    // An empty slot passes a null item, and the tap is then ignored. Otherwise Refresh runs when
    // the popup closes, so that a piece changed there shows in the slots and the combat values.
    if (item) town::OpenDetail(std::move(item), std::move(image), Bind(this, &UILobbyInventory::Refresh));
}
