/*
 * Builds an owned item by copying its table row, then changes that copy, so upgrades never touch
 * the table.
 */
#include "foundation/account/item_info.h"

#include <algorithm>

#include "foundation/table/entities.h"

namespace {
constexpr int kMaxEnchant = 10;
}

// The row's Enchant becomes OpenLv, the level that opens the passive; the item's own Enchant
// starts at 0.
ItemInfo::ItemInfo(const EquipEntity& row)
    : ID(row.ID),
      eEquipType(row.Equiptype),
      Grade(static_cast<int>(row.Grade)),
      ATK(row.ATK),
      DEF(row.DEF),
      INT(row.INT),
      SPEED(row.SPEED),
      CRI(row.CRI),
      HIT(row.HIT),
      HP(row.HP),
      SHIELD(row.SHIELD),
      SHIELDMAX(row.SHIELD),
      OpenLv(row.Enchant),
      ItemPassive(row.ItemPassive),
      eClassType(static_cast<int>(row.eClassType)),
      COMBAT(row.COMBAT),
      COMBO(row.COMBO),
      imagePath(row.Image),
      Name(row.Name),
      RenderID(row.RenderID) {}

void ItemInfo::UpdatePassive(const EquipEntity& row) {
    // OpenLv stays as it was, so the new passive opens at the old level.
    ItemPassive = row.ItemPassive;
}

void ItemInfo::AddEnchant() {
    if (Enchant < kMaxEnchant) ++Enchant;
}

void ItemInfo::AddShield() {
    SHIELD = std::min(SHIELD + 1, SHIELDMAX);
}

void ItemInfo::UpGradeShiled(int num) {
    SHIELD += num;
    SHIELDMAX = SHIELD;
}
