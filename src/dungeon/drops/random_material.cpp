#include "dungeon/drops/random_material.h"

#include "foundation/common/utility.h"
#include "foundation/table/data_table_helper.h"

const MakeMaterialEntity& RandomMaterial(eEQUIPGRADE grade) {
    const auto rows = RowsWhere(DataTableHelper::GetMaterialItem(), [grade](auto& row) { return row.Grade == grade; });
    return *rows.at(Utility::RandValue(0, static_cast<int>(rows.size())));
}

const MakeMaterialEntity& RandomMaterial(int normalWeight, int rareWeight) {
    const bool isNormal = Utility::Probability({normalWeight, rareWeight}) == 0;
    return RandomMaterial(isNormal ? eEQUIPGRADE::NORMAL : eEQUIPGRADE::RARE);
}
