#pragma once

#include <cstdint>

#include "foundation/common/common_define.h"

/// One treasure that the run has drawn for a chest.
struct ItemReward {
    CommonDefine::TreasureType eTreasure = CommonDefine::TreasureType::Gold;
    int Value = 0;  // how many
    uint32_t id = 0;
};
