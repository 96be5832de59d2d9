#pragma once

#include <string_view>
#include <vector>

#include "foundation/table/data_table.h"
#include "platform/core/codec.h"

/// "tables/equip.csv"
std::string TableFileName(std::string_view list);
[[noreturn]] void ThrowMissingRow(std::string_view list, std::string_view keyName, int64_t key);

/// What one list of the table holds under each key. A key that it lacks is an error that names the list's file.
template <class Key, class Value>
struct Lookup : Dictionary<Key, Value> {
    Lookup(std::string_view listAddress, std::string_view keyColumn = "ID") : list(listAddress), keyName(keyColumn) {}

    const Value& Get(Key key) const {
        const auto found = this->find(key);
        if (found == this->end()) ThrowMissingRow(list, keyName, static_cast<int64_t>(key));
        return found->second;
    }

    std::string_view list;
    std::string_view keyName;
};

/// A data table with the maps behind the queries of `DataTableHelper`.
struct TableIndex {
    template <class Row>
    using ById = Lookup<uint32_t, const Row*>;

    /// Throws a `ContentError` at the first row that repeats a key or needs a material without a row.
    explicit TableIndex(DataTable table);
    TableIndex(const TableIndex&) = delete;  // the maps point into `data`
    TableIndex& operator=(const TableIndex&) = delete;

    MakeData GetMakeData(uint32_t id, int count) const;

    const DataTable data;
    ById<EquipEntity> m_dicEquip{"equip"};
    ById<MakeMaterialEntity> m_dicMaterial{"make_material"};
    ById<AishaBuffEntity> m_dicBuff{"aisha_buff"};
    ById<ItemPassiveEntity> m_dicItemPassive{"item_passive"};
    ById<SkinEntity> m_dicSkin{"skin"};
    ById<levelEntity> m_dicLevel{"level"};
    ById<GameDataEntity> m_dicGameData{"game_data"};
    ById<StageCurseEntity> m_dicStageCures{"stage_curse"};
    ById<StatusShopEntity> m_dicStatUp{"status_shop"};
    ById<SkillActiveEntity> m_dicSkillActive{"skill_active"};
    ById<QuestEntity> m_dicQuest{"quest"};
    ById<MakeEntity> m_dicMake{"make"};
    ById<ItemEffectEntity> m_dicItemEffect{"item_effect"};
    ById<PassiveEntity> m_dicPassive{"passive"};
    ById<StageRewardEntity> m_dicStageReward{"stage_reward"};
    ById<ItemDungeonEntity> m_dicItemDungeon{"item_dungeon"};
    ById<SpecialSkillEntity> m_dicSpecialSkill{"special_skill"};
    ById<EnchantEntity> m_dicUpGrade{"enchant"};
    ById<ItemlibraryEntity> m_dicItemLibrary{"itemlibrary"};

    Lookup<uint32_t, std::vector<uint32_t>> m_dicSetItem{"set_item", "EquipSlot1"};
    Lookup<eAISHASTAT, std::vector<const AishaStatEntity*>> m_dicAishaStat{"aisha_stat", "Type"};
    Lookup<uint32_t, std::vector<MakeData>> m_dicMakeData{"make"};
    Lookup<int, std::vector<const EnchantEntity*>> m_dicEnchant{"enchant", "Grade"};
    Lookup<int, std::vector<std::vector<MakeData>>> m_dicEnchants{"enchant", "Grade"};  // then by step
    Lookup<int, std::vector<MonsterType>> m_dicStageGroup{"stage_wave_group", "Group"};
    Lookup<int, std::vector<const MonsterRewardEntity*>> m_dicMonReward{"monster_reward", "Group"};

private:
    void IndexIds();
    void IndexGroups();
    template <class Row>
    std::vector<MakeData> MaterialsOf(const Row& row) const;
};

/// The index behind `DataTableHelper`, for checks that ask whether a row exists. Throws while there is none.
const TableIndex& LoadedTable();
