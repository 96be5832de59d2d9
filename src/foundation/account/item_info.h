#pragma once

#include <cstdint>
#include <string>

#include "foundation/common/enums.h"

struct EquipEntity;

/// An owned piece of equipment. The inventory and the slot that it is worn in share one object.
struct ItemInfo {
    ItemInfo() = default;
    explicit ItemInfo(const EquipEntity& row);

    void UpdatePassive(const EquipEntity& row);
    /// Up to +10.
    void AddEnchant();
    /// 0 until the item is enchanted far enough.
    uint32_t GetPassive() const { return Enchant < OpenLv ? 0 : ItemPassive; }
    /// One point, up to the maximum.
    void AddShield();
    void ResetShield() { SHIELD = SHIELDMAX; }
    void UpGradeShiled(int num);

    eEQUIPGRADE grade() const { return static_cast<eEQUIPGRADE>(Grade); }
    WeaponClassType classType() const { return static_cast<WeaponClassType>(eClassType); }

    uint32_t ID = 0;
    int Enchant = 0;
    eEQUIPTYPE eEquipType{};
    int Grade = 0;
    int ATK = 0;
    int DEF = 0;
    int INT = 0;
    int SPEED = 0;
    int CRI = 0;
    int HIT = 0;
    int HP = 0;
    int SHIELD = 0;
    int SHIELDMAX = 0;
    int OpenLv = 0;            // the enchant level that opens the passive
    uint32_t ItemPassive = 0;  // 0: none
    bool IsEquip = false;
    int eClassType = 0;
    int COMBAT = 0;
    int COMBO = 0;
    int RecoveryTicket = 0;
    std::string imagePath;
    std::string Name;  // a text key
    int RenderID = 0;
};

/// Whether the kind is worn in the weapon slot.
constexpr bool IsWeapon(eEQUIPTYPE type) {
    return type == eEQUIPTYPE::SWORD || type == eEQUIPTYPE::GREATESWORD || type == eEQUIPTYPE::KATANA;
}
