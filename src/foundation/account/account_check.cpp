#include "foundation/account/account_check.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "foundation/account/account_data.h"
#include "foundation/table/table_index.h"

namespace {

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

template <class Owned, class Rows>
void RequireRowForEachKey(const Owned& owned, const Rows& rows) {
    for (const auto& [id, value] : owned) rows.Get(id);
}

template <class Owned, class Rows>
void RequireRowForEachKey(const std::optional<Owned>& owned, const Rows& rows) {
    if (owned) RequireRowForEachKey(*owned, rows);
}

void CheckItem(const ItemInfo& item, const TableIndex& table) {
    table.m_dicEquip.Get(item.ID);
    table.m_dicEnchant.Get(item.Grade);
    if (item.ItemPassive != 0) table.m_dicItemPassive.Get(item.ItemPassive);
    Require(item.Enchant >= 0, "an item's enchant level is negative");
}

void CheckEquipment(const AccountData& account, const TableIndex& table) {
    for (const auto& item : account.listEquipItem) {
        Require(item != nullptr, "the inventory has a gap");
        CheckItem(*item, table);
    }
    for (const auto& worn : {account.EquipWeapon, account.EquipArmor, account.EquipBoots, account.EquipGloves}) {
        if (worn) CheckItem(*worn, table);
    }
    RequireRowForEachKey(account.dicMakeData, table.m_dicMaterial);
}

void CheckHeroes(const AccountData& account, const TableIndex& table) {
    table.m_dicLevel.Get(account.Lv);
    table.m_dicSkin.Get(account.SkinTableAproID);
    table.m_dicSkin.Get(account.SkinTableAishaID);
    RequireRowForEachKey(account.dicSkin, table.m_dicSkin);
    RequireRowForEachKey(account.dicCurse, table.m_dicStageCures);
    for (const float value : {account.Exp, account.HP, account.HPAisha, account.Stamina, account.MaxStamina}) {
        Require(std::isfinite(value), "a hero's value is not a number");
    }
    Require(std::any_of(table.data.SkillActive.begin(), table.data.SkillActive.end(),
                        [&](const auto& row) { return static_cast<int>(row.Type) == account.ActiveSkillID; }),
            fmt::format("active skill {} has no row", account.ActiveSkillID));

    for (const auto& [id, buff] : account.dicAishaBuff) {
        Require(buff && buff->ID == id, "a companion buff is kept under the wrong id");
        table.m_dicBuff.Get(id);
    }
    const AishaStat& levels = account.aishaStat;
    using enum eAISHASTAT;
    for (const auto& [kind, level] : {std::pair{ATK_UP, levels.Str}, {CRT_UP, levels.Crt}, {MGC_UP, levels.Int}}) {
        Require(level >= 0 && level < std::ssize(table.m_dicAishaStat.Get(kind)),
                fmt::format("the companion's {} has no row for level {}", EnumName(kind), level));
    }
}

void CheckProgress(const AccountData& account, const TableIndex& table) {
    Require(!EnumName(account.sceneType()).empty(), "the scene marker is unknown");
    Require(account.SelectChapter >= 0, "the selected chapter is negative");
    for (const auto& [chapter, stages] : account.dicStageData)
        Require(!stages.empty(), "a story chapter has no stages");
    RequireRowForEachKey(account.dicQuest, table.m_dicQuest);
    RequireRowForEachKey(account.dicLibray, table.m_dicItemLibrary);
    if (!account.dicBattleStageData) return;
    for (const auto& [chapter, progress] : *account.dicBattleStageData) {
        Require(progress != nullptr, "a chapter's progress is missing");
        for (const uint32_t reward : progress->listReward) table.m_dicStageReward.Get(reward);
    }
}

}  // namespace

void CheckAccount(const AccountData& account) {
    const TableIndex& table = LoadedTable();
    CheckEquipment(account, table);
    CheckHeroes(account, table);
    CheckProgress(account, table);
}
