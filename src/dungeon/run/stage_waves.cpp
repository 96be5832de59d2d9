/*
 * Builds a floor's waves for the wave code: each group number in the row becomes a list of monster
 * types, keyed from 0 in row order.
 */
#include "dungeon/run/stage_waves.h"

#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

StageWaves WavesOf(const StageEntity& floor) {
    StageWaves waves;
    int number = 0;
    for (const uint32_t group : floor.StageWaves())
        waves[number++] = DataTableHelper::GetStageWaveGroup(static_cast<int>(group));
    return waves;
}

const StageEntity& CurrentFloorRow() {
    return *DataTableHelper::GetChapterStages(UserData::s_SelectChapter).at(UserData::s_CurStageIndex);
}
