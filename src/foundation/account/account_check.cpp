/*
 * Checks an account record against the loaded data table and throws at the first thing that does
 * not fit, changing nothing. CheckAccount runs three passes: equipment, heroes, then progress.
 * Each pass mixes explicit Require conditions with table lookups whose result is dropped; those
 * lookups are there to fail on an id without a row.
 */
#include "foundation/account/account_check.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "foundation/account/account_data.h"
#include "foundation/table/table_index.h"

namespace {

// Must agree with the limit of the same name in item_info.cpp. If that one were raised alone, an
// item enchanted beyond 10 in play would be refused here.
constexpr int kMaxEnchant = 10;
constexpr size_t kStoryStages = 5;

// The message is built before the call, even when the condition holds, so its arguments must be
// valid in either case.
void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

// Relies on EnumName giving an empty text for a number that names no enumerator. A closing Max is
// an enumerator too, so callers rule it out separately.
template <class E>
bool IsKnown(E value) {
    return !EnumName(value).empty();
}

/// A chapter of the game is one that the stage list has stages for.
void RequireChapter(const TableIndex& table, int64_t chapter, std::string_view what) {
    Require(std::ranges::any_of(table.data.Stage, [&](const StageEntity& row) { return row.Chapter == chapter; }),
            fmt::format("{} {} is not a chapter of the game", what, chapter));
}

/// The skin number selects the hero's model, so it must be the one of the skin row.
void RequireSkin(const TableIndex& table, int number, uint32_t row, eSkin hero) {
    // Both parts must match, because the heroes' numbers overlap: each starts with skin number 0,
    // but in rows 1 and 8.
    const SkinEntity& skin = *table.m_dicSkin.Get(row);
    Require(skin.Type == hero && skin.SkinID == number,
            fmt::format("skin {} of {} is not the skin of row {}", number, EnumName(hero), row));
}

template <class Owned, class Rows>
void RequireRowForEachKey(const Owned& owned, const Rows& rows) {
    // Only the keys are ids of rows; the values are left to the caller.
    for (const auto& [id, value] : owned) rows.Get(id);
}

// Taken for the dictionaries that a record may lack. An absent one passes, just as an empty one
// does.
template <class Owned, class Rows>
void RequireRowForEachKey(const std::optional<Owned>& owned, const Rows& rows) {
    if (owned) RequireRowForEachKey(*owned, rows);
}

void CheckItem(const ItemInfo& item, const TableIndex& table) {
    table.m_dicEquip.Get(item.ID);
    table.m_dicEnchant.Get(item.Grade);
    // 0 stands for no passive and is not looked up.
    if (item.ItemPassive != 0) table.m_dicItemPassive.Get(item.ItemPassive);
    Require(item.Enchant >= 0 && item.Enchant <= kMaxEnchant,
            fmt::format("an item's enchant level is {}", item.Enchant));
    Require(IsKnown(item.eEquipType) && item.eEquipType != eEQUIPTYPE::MAX, "an item's kind is unknown");
    Require(IsKnown(static_cast<WeaponClassType>(item.eClassType)), "an item's weapon class is unknown");
}

void CheckEquipment(const AccountData& account, const TableIndex& table) {
    for (const auto& item : account.listEquipItem) {
        Require(item != nullptr, "the inventory has a gap");
        CheckItem(*item, table);
    }
    // An empty slot is fine, unlike a null entry in the inventory above. Worn items are checked in
    // their own right, since nothing here establishes that a slot shares its item with the list.
    for (const auto& worn : {account.EquipWeapon, account.EquipArmor, account.EquipBoots, account.EquipGloves}) {
        if (worn) CheckItem(*worn, table);
    }
    RequireRowForEachKey(account.dicMakeData, table.m_dicMaterial);
}

void CheckHeroes(const AccountData& account, const TableIndex& table) {
    table.m_dicLevel.Get(account.Lv);
    RequireSkin(table, account.SkinApro, account.SkinTableAproID, eSkin::Apro);
    RequireSkin(table, account.SkinAisha, account.SkinTableAishaID, eSkin::Aisha);
    RequireRowForEachKey(account.dicSkin, table.m_dicSkin);
    RequireRowForEachKey(account.dicCurse, table.m_dicStageCures);
    // Refuses infinities as well as NaN; a negative value passes.
    for (const float value : {account.Exp, account.HP, account.HPAisha, account.Stamina, account.MaxStamina}) {
        Require(std::isfinite(value), "a hero's value is not a number");
    }
    // The stored skill is matched against the Type of the rows, not against a row id. The passives
    // below work the same way.
    Require(std::any_of(table.data.SkillActive.begin(), table.data.SkillActive.end(),
                        [&](const auto& row) { return static_cast<int>(row.Type) == account.ActiveSkillID; }),
            fmt::format("active skill {} has no row", account.ActiveSkillID));

    for (const auto& [id, buff] : account.dicAishaBuff) {
        // The id is stored twice, as the key and inside the buff, and the two must agree. The null
        // test comes first because the comparison reads the buff.
        Require(buff && buff->ID == id, "a companion buff is kept under the wrong id");
        Require(buff->Lv >= 1, "a companion buff's level is below 1");
        table.m_dicBuff.Get(id);
    }
    for (const auto& entry : account.dicPassive) {
        const int kind = entry.first;
        Require(std::ranges::any_of(table.data.Passive,
                                    [&](const PassiveEntity& row) { return static_cast<int>(row.Type) == kind; }),
                fmt::format("passive {} has no row", kind));
    }
    const AishaStat& levels = account.aishaStat;
    using enum eAISHASTAT;
    // A level is a zero-based position among the rows of its stat: with 5 rows, 0 to 4 pass and 5
    // is refused. A new account starts at 1, so each stat needs at least two rows.
    for (const auto& [kind, level] : {std::pair{ATK_UP, levels.Str}, {CRT_UP, levels.Crt}, {MGC_UP, levels.Int}}) {
        Require(level >= 0 && level < std::ssize(table.m_dicAishaStat.Get(kind)),
                fmt::format("the companion's {} has no row for level {}", EnumName(kind), level));
    }
}

void CheckProgress(const AccountData& account, const TableIndex& table) {
    // The marker is stored as a plain int and merely cast by sceneType(), so any number can arrive
    // here.
    Require(IsKnown(account.sceneType()), "the scene marker is unknown");
    Require(IsKnown(account.curTutoEvent) && account.curTutoEvent != StoryTutoEvent::Max, "the story step is unknown");
    // A new account selects chapter 0, so the stage list must have stages for that chapter if a
    // fresh record is to pass.
    RequireChapter(table, account.SelectChapter, "the selected chapter");
    for (const auto& [chapter, stages] : account.dicStageData) {
        RequireChapter(table, chapter, "story chapter");
        Require(stages.size() == kStoryStages, fmt::format("story chapter {} has {} stages", chapter, stages.size()));
        for (const StageData& stage : stages) {
            Require(IsKnown(stage.eType) && stage.eType != StageData::StageType::Max,
                    "a story stage's kind is unknown");
        }
    }
    RequireRowForEachKey(account.dicQuest, table.m_dicQuest);
    if (account.dicQuest) {
        for (const auto& [id, level] : *account.dicQuest)
            Require(level >= 1, fmt::format("quest {} is below level 1", id));
    }
    if (account.dicQuestCount) {
        for (const auto& [kind, count] : *account.dicQuestCount) Require(IsKnown(kind), "a quest counter is unknown");
    }
    RequireRowForEachKey(account.dicLibray, table.m_dicItemLibrary);
    // Leaves the whole function, so a check added below would be skipped for a record without wave
    // chapters.
    if (!account.dicBattleStageData) return;
    for (const auto& [chapter, progress] : *account.dicBattleStageData) {
        RequireChapter(table, chapter, "wave chapter");
        Require(progress != nullptr, "a chapter's progress is missing");
        for (const uint32_t reward : progress->listReward) table.m_dicStageReward.Get(reward);
    }
}

}  // namespace

// The passes do not depend on each other; their order only decides which problem is reported
// first.
void CheckAccount(const AccountData& account) {
    const TableIndex& table = LoadedTable();
    CheckEquipment(account, table);
    CheckHeroes(account, table);
    CheckProgress(account, table);
}
