#pragma once

#include <vector>

#include "foundation/common/enums.h"
#include "foundation/common/utility.h"
#include "foundation/table/data_table_helper.h"

struct MakeMaterialEntity;

/// Any row of the grade, from a table graded by `eEQUIPGRADE`. Throws when it has none.
template <class Row>
const Row& RandomOfGrade(const std::vector<Row>& rows, eEQUIPGRADE grade) {
    const std::vector<const Row*> candidates = RowsWhere(rows, [grade](const Row& row) { return row.Grade == grade; });
    return *candidates.at(Utility::RandValue(0, static_cast<int>(candidates.size())));
}

/// The same, after drawing NORMAL or RARE by these weights.
template <class Row>
const Row& RandomOfGrade(const std::vector<Row>& rows, int normalWeight, int rareWeight) {
    const bool isNormal = Utility::Probability({normalWeight, rareWeight}) == 0;
    return RandomOfGrade(rows, isNormal ? eEQUIPGRADE::NORMAL : eEQUIPGRADE::RARE);
}

/// Any crafting material of the grade. Throws when it has none.
const MakeMaterialEntity& RandomMaterial(eEQUIPGRADE grade);
/// The same, after drawing the grade by these weights.
const MakeMaterialEntity& RandomMaterial(int normalWeight, int rareWeight);
