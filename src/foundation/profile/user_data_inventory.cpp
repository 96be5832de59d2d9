/*
 * Manages what the account owns and wears: goods, equipment, skins, active skills and buffs. The
 * methods work directly on the record that User() returns, and the worn slots hold shared
 * pointers, normally to pieces that are also in the inventory list. Nothing here calls Save or
 * works out the combat values again, so after a change the caller has to run SetStatInit or
 * SetAishaInit and save.
 */
#include <algorithm>

#include "foundation/common/dictionaries.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

namespace {

// Never returns null, as an empty slot is filled with the default piece first. That piece is not
// added to the inventory list. The result refers to the slot itself, so it shows another piece
// after the next Wear.
const std::shared_ptr<ItemInfo>& Worn(std::shared_ptr<ItemInfo>& slot, uint32_t defaultId) {
    if (!slot) {
        slot = std::make_shared<ItemInfo>(DataTableHelper::GetEquipItem(defaultId));
        slot->IsEquip = true;
    }
    return slot;
}

// All kinds of weapon share one slot, so wearing a katana takes off a sword.
std::shared_ptr<ItemInfo>& SlotFor(const ItemInfo& item) {
    AccountData& account = UserData::User();
    if (IsWeapon(item.eEquipType)) return account.EquipWeapon;
    switch (item.eEquipType) {
        case eEQUIPTYPE::ARMOR: return account.EquipArmor;
        case eEQUIPTYPE::BOOTS: return account.EquipBoots;
        case eEQUIPTYPE::GLOVES: return account.EquipGloves;
        default: throw std::invalid_argument(fmt::format("equipment {} fits no slot", item.ID));
    }
}

// The dictionary may not exist yet; the first use fills it with the default skins.
Dictionary<uint32_t, int>& Skins() {
    auto& skins = UserData::User().dicSkin;
    if (!skins) skins = AccountData::DefaultSkins();
    return *skins;
}

Dictionary<int, int>& ActiveSkillLevels() {
    auto& levels = UserData::User().dicActiveSkill;
    if (!levels) levels = Dictionary<int, int>{{static_cast<int>(eSKILLACTIVE::NONE), 1}};
    return *levels;
}

}  // namespace

void UserData::AddGoodItem(uint32_t id, int count) {
    User().UpdateMakeItem(id, count);
}

int UserData::GetGoodsItemCount(uint32_t id) {
    return ValueOrDefault(User().dicMakeData, id);
}

// An id that is not owned is ignored. Taking 5 from 3 removes the entry, so a caller that must
// know whether there is enough has to check first, as GetKeyCount does.
void UserData::SubtractGoodsItem(uint32_t id, int count) {
    auto& goods = User().dicMakeData;
    if (!goods.contains(id)) return;
    goods[id] -= count;
    if (goods[id] <= 0) goods.erase(id);
}

// Spends a key rather than counting them: 1 means that one was taken, 0 that there was none.
int UserData::GetKeyCount() {
    if (GetGoodsItemCount(ItemGoodsType::Key) <= 0) return 0;
    SubtractGoodsItem(ItemGoodsType::Key, 1);
    return 1;
}

// True for any piece in the inventory, whether it is worn or not.
bool UserData::IsEquipItem(uint32_t id) {
    return GetInvenEquipItem(id) != nullptr;
}

// Compares pointers, so another object with the same id does not match.
bool UserData::IsEquipItem(const std::shared_ptr<ItemInfo>& item) {
    const auto& inventory = User().listEquipItem;
    return std::find(inventory.begin(), inventory.end(), item) != inventory.end();
}

std::shared_ptr<ItemInfo> UserData::GetInvenEquipItem(uint32_t id) {
    for (const auto& item : User().listEquipItem) {
        if (item->ID == id) return item;
    }
    return nullptr;
}

// Keeps at most one piece per id; adding an owned one does nothing.
void UserData::AddEquiptem(uint32_t id) {
    if (!IsEquipItem(id)) User().UpdateInven(DataTableHelper::GetEquipItem(id));
}

const std::shared_ptr<ItemInfo>& UserData::GetWeapon() {
    return Worn(User().EquipWeapon, s_DefaultWeapon);
}

const std::shared_ptr<ItemInfo>& UserData::GetArmor() {
    return Worn(User().EquipArmor, s_DefaultArmor);
}

const std::shared_ptr<ItemInfo>& UserData::GetBoots() {
    return Worn(User().EquipBoots, s_DefaultBoots);
}

const std::shared_ptr<ItemInfo>& UserData::GetGloves() {
    return Worn(User().EquipGloves, s_DefaultGloves);
}

// The item must not be null. SlotFor comes first, so a piece that fits no slot throws before any
// flag has changed.
void UserData::Wear(std::shared_ptr<ItemInfo> item) {
    std::shared_ptr<ItemInfo>& slot = SlotFor(*item);
    // The old flag is cleared before the new one is set, so wearing the same piece again leaves it
    // marked as worn.
    if (slot) slot->IsEquip = false;
    item->IsEquip = true;
    slot = std::move(item);
}

void UserData::InitEquipItem() {
    for (const uint32_t id : {s_DefaultWeapon, s_DefaultArmor, s_DefaultBoots, s_DefaultGloves}) {
        AddEquiptem(id);
        // Wears the inventory's own object, so that its IsEquip flag can be seen through the list.
        Wear(GetInvenEquipItem(id));
    }
}

bool UserData::IsSkin(uint32_t id) {
    return Skins().contains(id);
}

void UserData::BuySkin(uint32_t id) {
    // A skin that is already owned stays as it is, so SetUpProfile can repeat this at each start.
    Skins().emplace(id, 1);
}

void UserData::RemoveSkin(uint32_t id) {
    Skins().erase(id);
}

void UserData::EquipSkin(int id, uint32_t tableID, int activSkillId) {
    User().SkinApro = id;
    User().SkinTableAproID = tableID;
    EquipActiveSkill(activSkillId);
}

void UserData::EquipAishaSkin(int id, uint32_t tableID) {
    User().SkinAisha = id;
    User().SkinTableAishaID = tableID;
}

// Call this after SetStatInit, which clears the passives. A second call without that would add the
// same values again.
void UserData::SetSkinPassive() {
    const auto activate = [](int skin, uint32_t tableId) {
        if (skin > 0)
            AddItemPassive(DataTableHelper::GetItemPassiveBuff(DataTableHelper::GetSkin(tableId).ItemPassive));
    };
    activate(User().SkinApro, User().SkinTableAproID);
    activate(User().SkinAisha, User().SkinTableAishaID);
}

void UserData::EquipActiveSkill(int id) {
    User().ActiveSkillID = id;
}

void UserData::UpGradeActiveSkill(int id, int lv) {
    ActiveSkillLevels()[id] = lv;
}

int UserData::GetActiveSkillLv(int id) {
    return ValueOrDefault(ActiveSkillLevels(), id);
}

const Dictionary<uint32_t, std::shared_ptr<AishaBuff>>& UserData::AishaActiveBuff() {
    return User().dicAishaBuff;
}

std::shared_ptr<AishaBuff> UserData::TryGetAishaBuff(uint32_t id) {
    return User().TryGetAishaBuff(id);
}

void UserData::AddAishaBuff(uint32_t id) {
    User().AddAishaBuff(id);
}

// Changes only the flag, and ignores an unknown id. The combat figures follow once SetAishaInit
// has run.
void UserData::EquipAishaBuff(uint32_t id, bool isEquip) {
    if (const auto buff = TryGetAishaBuff(id)) buff->IsEquip = isEquip;
}
