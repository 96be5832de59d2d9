#pragma once

#include "foundation/common/enums.h"

struct MakeMaterialEntity;

/// Any crafting material of the grade. Throws when it has none.
const MakeMaterialEntity& RandomMaterial(eEQUIPGRADE grade);
/// The same, after drawing the grade by these weights.
const MakeMaterialEntity& RandomMaterial(int normalWeight, int rareWeight);
