#pragma once

#include <map>
#include <vector>

#include "foundation/common/enums.h"

struct StageEntity;

/// The monster types of each wave of a floor, by wave number.
using StageWaves = std::map<int, std::vector<MonsterType>>;

StageWaves WavesOf(const StageEntity& floor);
/// The table row of the wave floor that is being played. Throws when the chapter has none at that position.
const StageEntity& CurrentFloorRow();
