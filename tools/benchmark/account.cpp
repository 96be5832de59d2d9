/*
 * Times loading the data table, and saving and checking an account record. Both account rows first
 * fill the record through OwnEverything, outside the timed loop.
 */
#include "foundation/account/account_stream.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "foundation/table/table_index.h"
#include "platform/services/services.h"
#include "support.h"

namespace {

/// The largest record that play can lead to.
void OwnEverything() {
    // The loops below read the tables, so they are set up first.
    DataTableHelper::Init();
    for (const auto& row : DataTableHelper::GetEquipItem()) UserData::AddEquiptem(row.ID);
    for (const auto& row : DataTableHelper::GetMaterialItem()) UserData::AddGoodItem(row.ID, 1);
    for (const auto& row : DataTableHelper::GetAishaBuffList()) UserData::AddAishaBuff(row.ID);
    for (const auto& row : DataTableHelper::GetSkin()) UserData::BuySkin(row.ID);
    // LoadAccount reads this stored record back, and dereferences it without a check.
    UserData::Save();
}

void LoadTable(benchmark::State& state) {
    const BenchmarkGame game;
    for ([[maybe_unused]] auto round : state) {
        const TableIndex table(DataTable::Load());
        benchmark::DoNotOptimize(&table);
    }
}
BENCHMARK(LoadTable)->Name("account/load the data table");

void SaveAccount(benchmark::State& state) {
    const BenchmarkGame game;
    OwnEverything();
    for ([[maybe_unused]] auto round : state) {
        // Changes the record, so that no round saves the same content as the one before.
        ++UserData::User().Gold;
        UserData::Save();
    }
    // Counted after the loop, which keeps the extra writing out of the timing.
    state.counters["KB"] = static_cast<double>(account_stream::WriteText(UserData::User()).size()) / 1024.0;
}
// Real time includes waiting for storage, which processor time would miss.
BENCHMARK(SaveAccount)->Name("account/save with everything owned")->UseRealTime();

void LoadAccount(benchmark::State& state) {
    const BenchmarkGame game;
    OwnEverything();
    for ([[maybe_unused]] auto round : state) {
        if (!UserData::IsUsableRecord(*services::store().Get(UserData::kRecordKey))) state.SkipWithError("unusable");
    }
}
BENCHMARK(LoadAccount)->Name("account/load with everything owned");

}  // namespace
