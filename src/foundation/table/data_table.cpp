/*
 * Turns the CSV lists of the game table into typed rows. For each list, a `Columns` object maps
 * column names to small functions that store a cell in a field; the header is resolved into those
 * functions once, and then the cells of each row pass through them by position. The row type alone
 * decides which `Describe` overload supplies the names, while `ForEachList` supplies the address
 * and the vector to fill. Errors leave as exceptions, so a caller never receives a partly filled
 * table.
 */
#include "foundation/table/data_table.h"

#include <concepts>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "platform/content/csv.h"
#include "platform/core/codec.h"

namespace {

/// The columns that a list may have: for each, how a cell gets into its field.
template <class Row>
class Columns {
public:
    using Reader = std::function<void(Row&, const Node&)>;

    // `Owner` is deduced apart from `Row` because a pointer to an inherited field has the base's
    // type: `&EquipEntity::ID` is a `uint32_t Entity::*`. Were the parameter a `Value Row::*`,
    // deduction would fail for the fields of `Entity` and `MaterialCounts`.
    template <class Value, class Owner>
    void operator()(std::string_view name, Value Owner::*field) {
        // The field's declared type picks the conversion, so changing a type in the entity changes
        // how its cells are parsed. Registering a name again replaces its earlier reader.
        m_readers[name] = [field](Row& row, const Node& cell) { row.*field = cell.As<Value>(); };
    }

    /// The readers for a header's cells, in their order.
    std::vector<Reader> For(const CsvRow& header) const {
        // Reader i belongs to header cell i, so columns may stand in whatever order the file has.
        // A described column that the header leaves out is no error: its field keeps its default
        // in each row.
        std::vector<Reader> readers;
        for (const std::string& name : header.cells) {
            const auto found = m_readers.find(name);
            // The lookup is exact, case included: a header cell `grade` is refused where the field
            // is `Grade`.
            if (found == m_readers.end()) throw ContentError(header.source, fmt::format("unknown column \"{}\"", name));
            readers.push_back(found->second);
        }
        return readers;
    }

private:
    // The keys are views and own no text. They stay valid because `COLUMN` passes string literals.
    std::map<std::string_view, Reader> m_readers;
};

// A column bears the name of its field.
#define COLUMN(field) columns(#field, &Row::field)

// The fields that rows inherit from `Entity`. `source` is no column; `ReadList` sets it.
template <class Row>
void DescribeEntity(Columns<Row>& columns) {
    COLUMN(ID);
    COLUMN(Desc);
    COLUMN(Name);
    COLUMN(Image);
}

// For row types that also derive from `MaterialCounts`. Their own `Describe` has to call this,
// since `ReadList` does not.
template <class Row>
void DescribeMaterialCounts(Columns<Row>& columns) {
    COLUMN(Iron);
    COLUMN(Tooth);
    COLUMN(Bone);
    COLUMN(Mithril);
    COLUMN(Cristal);
    COLUMN(Heart);
    COLUMN(AtkStone);
    COLUMN(DefStone);
    COLUMN(HpStone);
}

// The `same_as` constraint lets one overload apply to each row type. A new entity needs its own
// overload here, or `ReadList` will not compile for it; a new field needs its own line, or a
// header that names it is refused.
template <std::same_as<EquipEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Equiptype);
    COLUMN(Grade);
    COLUMN(eClassType);
    COLUMN(ATK);
    COLUMN(COMBO);
    COLUMN(DEF);
    COLUMN(SPEED);
    COLUMN(HIT);
    COLUMN(CRI);
    COLUMN(INT);
    COLUMN(SHIELD);
    COLUMN(HP);
    COLUMN(Enchant);
    COLUMN(Buy);
    COLUMN(ItemPassive);
    COLUMN(COMBAT);
    COLUMN(RenderID);
}

template <std::same_as<MakeMaterialEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Grade);
    COLUMN(Buy);
    COLUMN(MakeId);
    COLUMN(ItemEffectId);
    COLUMN(Use);
    COLUMN(IsShop);
    COLUMN(Price);
}

template <std::same_as<QuestEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(RewardType);
    COLUMN(eQuest);
    COLUMN(OpenLv);
    COLUMN(Increase);
    COLUMN(Reward);
    COLUMN(Value);
}

template <std::same_as<AishaBuffEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Value);
    COLUMN(Buy);
    COLUMN(Handicap);
    COLUMN(AishaSkinID);
    COLUMN(Type);
    COLUMN(Grade);
    COLUMN(EquipType);
    COLUMN(Enchant);
    COLUMN(Cost);
}

template <std::same_as<EnchantEntity> Row>
void Describe(Columns<Row>& columns) {
    DescribeMaterialCounts(columns);
    COLUMN(eEnchant);
    COLUMN(Grade);
    COLUMN(Buy);
    COLUMN(AddValue);
}

template <std::same_as<GameDataEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Value);
    COLUMN(OreIronMin);
    COLUMN(OreIronMax);
    COLUMN(MithrilMin);
    COLUMN(MithrilMax);
    COLUMN(StageRewardGoldMin);
    COLUMN(StageRewardGoldMax);
}

template <std::same_as<levelEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Exp);
    COLUMN(skillExp);
    COLUMN(StatPoint);
}

template <std::same_as<MakeEntity> Row>
void Describe(Columns<Row>& columns) {
    DescribeMaterialCounts(columns);
    COLUMN(Grade);
    COLUMN(MagicPocket);
    COLUMN(Goldpice);
    COLUMN(ShamanPocket);
    COLUMN(AntiHerb);
    COLUMN(MedHerb);
    COLUMN(Buy);
}

template <std::same_as<ItemEffectEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Type);
    COLUMN(Value);
}

template <std::same_as<StageCurseEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Type);
    COLUMN(Value);
    COLUMN(BatMessage);
}

template <std::same_as<ItemPassiveEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Type);
    COLUMN(Grade);
    COLUMN(Value);
    COLUMN(Handicap);
    COLUMN(CoolTime);
    COLUMN(UIType);
    COLUMN(Lv);
}

template <std::same_as<PassiveEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Type);
    COLUMN(Value);
    COLUMN(Price);
    COLUMN(limitLv);
    COLUMN(DescShop);
}

template <std::same_as<MonsterEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(MonType);
    COLUMN(Grade);
    COLUMN(HP);
    COLUMN(ATK);
    COLUMN(SHIELD);
    COLUMN(DEF);
    COLUMN(INT);
    COLUMN(CRI);
    COLUMN(DropItem);
    COLUMN(DebuffPoison);
    COLUMN(DebuffBleeding);
}

template <std::same_as<ItemlibraryEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(RewardType);
    COLUMN(eType);
    COLUMN(EquipSlot1);
    COLUMN(EquipSlot2);
    COLUMN(EquipSlot3);
    COLUMN(Value);
}

template <std::same_as<SkillActiveEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Value);
    COLUMN(OpenLv);
    COLUMN(OpenSkin);
    COLUMN(Type);
}

template <std::same_as<SkinEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Value);
    COLUMN(Type);
    COLUMN(SkinID);
    COLUMN(ItemPassive);
    COLUMN(ActiveSkillID);
}

template <std::same_as<StatusShopEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Price);
    COLUMN(MakeId);
    COLUMN(Value);
    COLUMN(limitLv);
    COLUMN(Type);
}

template <std::same_as<InAppStoreEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(PriceType);
    COLUMN(PurchType);
    // Lower case, unlike `Price` in other lists, so the header must have `price`.
    COLUMN(price);
    COLUMN(SkinID);
}

template <std::same_as<StageEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Chapter);
    COLUMN(StageIndex);
    COLUMN(MonType);
    COLUMN(StageWave0);
    COLUMN(StageWave1);
    COLUMN(StageWave2);
    COLUMN(StageWave3);
    COLUMN(StageWave4);
    COLUMN(StageWave5);
    COLUMN(StageWave6);
    COLUMN(StageWave7);
    COLUMN(StageWave8);
    COLUMN(StageWave9);
    COLUMN(StageWave10);
    COLUMN(ClearTime);
}

template <std::same_as<StageWaveGroupEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Group);
    COLUMN(MonType);
}

template <std::same_as<ItemDungeonEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Price);
    COLUMN(Chpater);
}

template <std::same_as<AishaStatEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Type);
    COLUMN(Value);
    COLUMN(Price);
}

template <std::same_as<SetItemEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(EquipSlot1);
    COLUMN(EquipSlot2);
    COLUMN(EquipSlot3);
    COLUMN(EquipSlot4);
    COLUMN(SetEffect);
}

template <std::same_as<StageRewardEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Group);
    COLUMN(RewardID);
    COLUMN(Value);
    COLUMN(Type);
    COLUMN(StageIndex);
}

template <std::same_as<MonsterRewardEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(Group);
    COLUMN(RewardID);
    COLUMN(RewardTYPE);
}

template <std::same_as<SpecialSkillEntity> Row>
void Describe(Columns<Row>& columns) {
    COLUMN(SpecialID);
    COLUMN(Damage);
    COLUMN(eClassType);
    COLUMN(eCharacter);
}

#undef COLUMN

// Appends the rows of one list to `rows` in written order.
template <class Row>
void ReadList(std::string_view address, std::vector<Row>& rows) {
    Columns<Row> columns;
    DescribeEntity(columns);
    Describe(columns);

    const CsvTable csv = content::ReadCsv(content::Require(DataTable::kKind, address));
    // Runs before the rows are looked at, so an unknown column is reported even for a list that
    // has none.
    const auto readers = columns.For(csv.header);
    for (const CsvRow& written : csv.rows) {
        // The new row starts with its default values, which empty cells leave in place. The
        // reference holds for this pass because nothing else grows `rows` meanwhile.
        Row& row = rows.emplace_back();
        // Indexing names this place when it rejects a row later, for example for a repeated ID.
        row.source = written.source;
        // Counts by the header, so it relies on each row having at least that many cells; further
        // ones are ignored.
        for (size_t i = 0; i < readers.size(); ++i) {
            // An empty cell means the default and is not parsed: with `Buy` left blank, the row
            // keeps 0.
            if (!written.cells[i].empty()) readers[i](row, Node::Scalar(written.cells[i], written.source));
        }
    }
}

}  // namespace

// The generic lambda gets each vector in turn and `ReadList` deduces the row type from it. The
// first list that fails ends the load, and the local table goes with it.
DataTable DataTable::Load() {
    DataTable table;
    ForEachList(table, [](std::string_view address, auto& rows) { ReadList(address, rows); });
    return table;
}
