/*
 * Keeps one table for the whole process and answers queries from its index. Either `Init` claims
 * the load through `Begin` and then runs `LoadAndIndex`, at once or from the frame loop. Queries
 * go through `LoadedTable`, which throws until the index exists. The order is therefore: assign a
 * table if wanted, call `Init`, wait for `IsReady`, then query.
 */
#include "foundation/table/data_table_helper.h"

#include <optional>

#include "foundation/common/utility.h"
#include "foundation/table/table_index.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/scene/frame_loop.h"

namespace {

// `begun` is set before any loading and `index` only after it, so a deferred load has a span in
// which `IsInit` is true and `IsReady` is false. An empty `assigned` means that the content is
// read.
struct TableState {
    bool begun = false;
    std::optional<DataTable> assigned;
    std::unique_ptr<const TableIndex> index;
};

/// True for the first caller only.
bool Begin() {
    // The exchange sets the flag and yields its old value: the first call sees false and returns
    // true, the next sees true and returns false.
    return !std::exchange(Global<TableState>().begun, true);
}

void LoadAndIndex() {
    TableState& state = Global<TableState>();
    // The index is stored only after it has been fully built, so a load that throws leaves the
    // pointer as it was. The table is moved along rather than copied.
    state.index = std::make_unique<TableIndex>(state.assigned ? std::move(*state.assigned) : DataTable::Load());
}

// Serves both the enchant rows and their material lists. With three steps in a grade, indexes 0 to
// 2 are valid, while -1 and 3 throw.
template <class Step>
const Step& EnchantStep(const Lookup<int, std::vector<Step>>& lookup, int grade, int index) {
    const std::vector<Step>& steps = lookup.Get(grade);
    if (index < 0 || index >= std::ssize(steps)) {
        // The grade goes into the key name, so the message reads like "no row has Grade 2 and the
        // position 3".
        ThrowMissingRow(lookup.list, fmt::format("Grade {} and the position", grade), index);
    }
    return steps[index];
}

}  // namespace

const TableIndex& LoadedTable() {
    const TableIndex* index = Global<TableState>().index.get();
    // A `logic_error`, since this is a mistake in the order of calls and not in the content.
    if (!index) throw std::logic_error("the data table is used before it is loaded");
    return *index;
}

void DataTableHelper::Init(Callback<> callback, Callback<const std::string&> onFailure) {
    // A repeated call returns without invoking either callback, even if the table is ready. Code
    // that may come second should ask `IsReady`.
    if (!Begin()) return;
    // The callbacks are captured by value because `Init` has returned by the time this runs.
    frame_loop::Post([callback, onFailure] {
        try {
            LoadAndIndex();
        } catch (const std::exception& error) {
            Log::Error("The data table cannot be used: {}", error.what());
            Global<TableState>().begun = false;  // it may be tried again, once what was wrong is gone
            // The message belongs to the exception, so it is passed on inside the handler. The
            // return keeps the success callback from running too.
            return Utility::SafeInvoke(onFailure, error.what());
        }
        // Outside the `try`, so an exception from the callback is not mistaken for a failed load
        // and does not clear `begun`.
        Utility::SafeInvoke(callback);
    });
}

void DataTableHelper::Init() {
    if (!Begin()) return;
    LoadAndIndex();
    Log::Debug("Load Success");
}

bool DataTableHelper::IsInit() {
    return Global<TableState>().begun;
}

bool DataTableHelper::IsReady() {
    return Global<TableState>().index != nullptr;
}

const DataTable& DataTableHelper::data() {
    return LoadedTable().data;
}

void DataTableHelper::data(DataTable table) {
    // Tests `begun` and not the index, so a table is also refused while a posted load is still
    // waiting.
    if (IsInit()) throw std::logic_error("the data table cannot be replaced once it is in use");
    Global<TableState>().assigned = std::move(table);
}

// Like the other lookups by id, this returns the row inside the table itself, not a copy.
const EquipEntity& DataTableHelper::GetEquipItem(uint32_t id) {
    return *LoadedTable().m_dicEquip.Get(id);
}

const MakeMaterialEntity& DataTableHelper::GetMaterialItem(uint32_t id) {
    return *LoadedTable().m_dicMaterial.Get(id);
}

const AishaBuffEntity& DataTableHelper::GetAishaBuff(uint32_t id) {
    return *LoadedTable().m_dicBuff.Get(id);
}

const ItemPassiveEntity& DataTableHelper::GetItemPassiveBuff(uint32_t id) {
    return *LoadedTable().m_dicItemPassive.Get(id);
}

const SkinEntity& DataTableHelper::GetSkin(uint32_t id) {
    return *LoadedTable().m_dicSkin.Get(id);
}

const levelEntity& DataTableHelper::GetLevel(uint32_t level) {
    return *LoadedTable().m_dicLevel.Get(level);
}

const GameDataEntity& DataTableHelper::GetGameReward(uint32_t id) {
    return *LoadedTable().m_dicGameData.Get(id);
}

const StageCurseEntity& DataTableHelper::GetStageCures(uint32_t id) {
    return *LoadedTable().m_dicStageCures.Get(id);
}

const StatusShopEntity& DataTableHelper::GetStatUp(uint32_t id) {
    return *LoadedTable().m_dicStatUp.Get(id);
}

const SkillActiveEntity& DataTableHelper::GetSkillActive(uint32_t id) {
    return *LoadedTable().m_dicSkillActive.Get(id);
}

const QuestEntity& DataTableHelper::GetQuest(uint32_t id) {
    return *LoadedTable().m_dicQuest.Get(id);
}

const MakeEntity& DataTableHelper::GetMakeData(uint32_t id) {
    return *LoadedTable().m_dicMake.Get(id);
}

const ItemEffectEntity& DataTableHelper::GetItemEffect(uint32_t id) {
    return *LoadedTable().m_dicItemEffect.Get(id);
}

const PassiveEntity& DataTableHelper::GetPassive(uint32_t id) {
    return *LoadedTable().m_dicPassive.Get(id);
}

const StageRewardEntity& DataTableHelper::GetStageReward(uint32_t id) {
    return *LoadedTable().m_dicStageReward.Get(id);
}

const ItemDungeonEntity& DataTableHelper::GetItemDungeon(uint32_t id) {
    return *LoadedTable().m_dicItemDungeon.Get(id);
}

const SpecialSkillEntity& DataTableHelper::GetSpecialSkill(uint32_t id) {
    return *LoadedTable().m_dicSpecialSkill.Get(id);
}

const MakeMaterialEntity& DataTableHelper::GetMaterialItem(CommonDefine::ItemGoodsType id) {
    // The enum's number is the material row's ID.
    return GetMaterialItem(static_cast<uint32_t>(id));
}

const std::vector<MonsterType>& DataTableHelper::GetStageWaveGroup(int group) {
    return LoadedTable().m_dicStageGroup.Get(group);
}

const std::vector<const MonsterRewardEntity*>& DataTableHelper::GetMonsterRewardGroup(int chapter) {
    return LoadedTable().m_dicMonReward.Get(chapter);
}

const std::vector<const AishaStatEntity*>& DataTableHelper::GetAishaStatEntity(eAISHASTAT kind) {
    return LoadedTable().m_dicAishaStat.Get(kind);
}

const std::vector<uint32_t>& DataTableHelper::GetSetItemID(uint32_t weaponId) {
    return LoadedTable().m_dicSetItem.Get(weaponId);
}

// Lets callers ask first, since `GetSetItemID` throws for a weapon that begins no set.
bool DataTableHelper::HasSetItem(uint32_t weaponId) {
    return LoadedTable().m_dicSetItem.contains(weaponId);
}

// The same grade and index given to `GetEnchantMakeData` yield this row's materials, as both
// lookups are filled together.
const EnchantEntity& DataTableHelper::GetUpgrade(int grade, int index) {
    return *EnchantStep(LoadedTable().m_dicEnchant, grade, index);
}

const std::vector<MakeData>& DataTableHelper::GetEnchantMakeData(int grade, int enchantNum) {
    return EnchantStep(LoadedTable().m_dicEnchants, grade, enchantNum);
}

const std::vector<MakeData>& DataTableHelper::GetMakeMaterial(uint32_t recipeId) {
    return LoadedTable().m_dicMakeData.Get(recipeId);
}

const Dictionary<uint32_t, const StageCurseEntity*>& DataTableHelper::GetStageCures() {
    return LoadedTable().m_dicStageCures;
}

// Scans the whole list and builds a new vector on each call, so keep the result rather than asking
// in a loop. The pointers in it outlast the vector.
std::vector<const StageRewardEntity*> DataTableHelper::GetStageRewardList(int groupIndex) {
    return RowsWhere(data().StageReward, [&](const StageRewardEntity& row) { return row.Group == groupIndex; });
}

// The floors come in the order their rows are written; nothing is sorted here.
std::vector<const StageEntity*> DataTableHelper::GetChapterStages(int chapter) {
    return RowsWhere(data().Stage, [&](const StageEntity& row) { return row.Chapter == chapter; });
}

MakeData DataTableHelper::GetMakeData(uint32_t id, int count) {
    return LoadedTable().GetMakeData(id, count);
}
