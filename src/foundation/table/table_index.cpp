/*
 * Takes over a loaded table and builds the lookups that queries use. IDs are indexed first,
 * because recipes and enchant steps then find their materials through the ID lookup. Most lookups
 * hold pointers into the vectors of `data`, which must therefore stay unchanged for as long as the
 * index lives. Content that contradicts itself is rejected during construction with the place of
 * the offending row.
 */
#include "foundation/table/table_index.h"

#include <fmt/format.h>

namespace {

template <class Value>
void AddOnce(Lookup<uint32_t, Value>& lookup, uint32_t key, Value value, const Entity& row) {
    // `emplace` does not overwrite, so the first row keeps the key and the error points at the
    // later one: of two rows with ID 7, the second is reported.
    if (!lookup.emplace(key, std::move(value)).second) {
        throw ContentError(row.source, fmt::format("an earlier row has {} {} too", lookup.keyName, key));
    }
}

template <class Row>
void IndexById(TableIndex::ById<Row>& lookup, const std::vector<Row>& rows) {
    // The loop variable must be a reference, since its address is stored; a copy would leave
    // dangling pointers.
    for (const Row& row : rows) AddOnce(lookup, row.ID, &row, row);
}

}  // namespace

std::string TableFileName(std::string_view list) {
    // For `equip` this gives "tables/equip.csv".
    return fmt::format("{}/{}{}", DataTable::kKind.folder, list, DataTable::kKind.extension);
}

// The 64-bit key holds both unsigned IDs and negative positions, so -1 is printed as -1.
void ThrowMissingRow(std::string_view list, std::string_view keyName, int64_t key) {
    throw ContentError(SourceLocation(TableFileName(list)), fmt::format("no row has {} {}", keyName, key));
}

// The table is moved into `data` before the body runs, so the stored pointers refer to its final
// place.
TableIndex::TableIndex(DataTable table) : data(std::move(table)) {
    IndexIds();
    IndexGroups();
}

MakeData TableIndex::GetMakeData(uint32_t id, int count) const {
    return {static_cast<CommonDefine::ItemGoodsType>(id), eEQUIPGRADE::NONE, count, m_dicMaterial.Get(id)};
}

// Screens show and consume materials by their position in this list.
template <class Row>
std::vector<MakeData> TableIndex::MaterialsOf(const Row& row) const {
    using enum CommonDefine::ItemGoodsType;
    std::vector<MakeData> materials;
    const auto need = [&](CommonDefine::ItemGoodsType goods, int count) {
        // Materials that are not needed take no position: with Iron 0, Tooth 3 and Bone 2, Tooth
        // comes at 0 and Bone at 1.
        if (count <= 0) return;
        const auto id = static_cast<uint32_t>(goods);
        // Checked before the lookup so that the error names the recipe or enchant row that asks
        // for the material.
        if (!m_dicMaterial.contains(id)) {
            throw ContentError(row.source, fmt::format("{} (goods {}) has no material row", EnumName(goods), id));
        }
        materials.push_back(GetMakeData(id, count));
    };
    need(Iron, row.Iron);
    need(Tooth, row.Tooth);
    need(Bone, row.Bone);
    need(Mithril, row.Mithril);
    need(Cristal, row.Cristal);
    need(Heart, row.Heart);
    need(AtkStone, row.AtkStone);
    need(DefStone, row.DefStone);
    need(HpStone, row.HpStone);
    // `EnchantEntity` lacks these fields; `if constexpr` keeps the branch from being compiled for
    // it.
    if constexpr (std::same_as<Row, MakeEntity>) {
        need(MagicPocket, row.MagicPocket);
        need(AntiHerb, row.AntiHerb);
        need(MedHerb, row.MedHerb);
        need(Goldpice, row.Goldpice);
        need(ShamanPocket, row.ShamanPocket);
    }
    return materials;
}

// IDs have to be unique only in the lists indexed here. Rows of `Monster` or `Stage`, for example,
// may share one.
void TableIndex::IndexIds() {
    IndexById(m_dicMaterial, data.MakeMaterial);
    IndexById(m_dicQuest, data.Quest);
    IndexById(m_dicEquip, data.Equip);
    IndexById(m_dicBuff, data.AishaBuff);
    IndexById(m_dicGameData, data.GameData);
    IndexById(m_dicLevel, data.level);
    IndexById(m_dicUpGrade, data.Enchant);
    IndexById(m_dicMake, data.Make);
    IndexById(m_dicItemEffect, data.ItemEffect);
    IndexById(m_dicStageCures, data.StageCurse);
    IndexById(m_dicItemPassive, data.ItemPassive);
    IndexById(m_dicPassive, data.Passive);
    IndexById(m_dicStatUp, data.StatusShop);
    IndexById(m_dicSkillActive, data.SkillActive);
    IndexById(m_dicSkin, data.Skin);
    IndexById(m_dicItemLibrary, data.Itemlibrary);
    IndexById(m_dicItemDungeon, data.ItemDungeon);
    IndexById(m_dicStageReward, data.StageReward);
    IndexById(m_dicSpecialSkill, data.SpecialSkill);
    for (const SetItemEntity& set : data.ItemSet) {
        // Keyed by the first slot, so two sets cannot begin with the same weapon.
        AddOnce(m_dicSetItem, set.EquipSlot1,
                {set.EquipSlot1, set.EquipSlot2, set.EquipSlot3, set.EquipSlot4, set.SetEffect}, set);
    }
}

void TableIndex::IndexGroups() {
    for (const AishaStatEntity& row : data.AishaStat) m_dicAishaStat[row.Type].push_back(&row);
    // Recipe IDs are known to be unique by now, so this assignment never replaces an earlier
    // recipe.
    for (const MakeEntity& row : data.Make) m_dicMakeData[row.ID] = MaterialsOf(row);
    for (const EnchantEntity& row : data.Enchant) {
        const int grade = static_cast<int>(row.Grade);
        // Both lists grow in the same pass, which keeps their positions equal: the third row of a
        // grade is step 2 in each.
        m_dicEnchant[grade].push_back(&row);
        m_dicEnchants[grade].push_back(MaterialsOf(row));
    }
    // Stores the monster types themselves; a type written twice in a group appears twice.
    for (const StageWaveGroupEntity& row : data.StageWaveGroup) m_dicStageGroup[row.Group].push_back(row.MonType);
    for (const MonsterRewardEntity& row : data.MonsterReward) m_dicMonReward[row.Group].push_back(&row);
}
