/*
 * Draws crafting materials by handing the material table to the graded-row templates, which throw
 * for an empty grade.
 */
#include "dungeon/drops/random_material.h"

const MakeMaterialEntity& RandomMaterial(eEQUIPGRADE grade) {
    return RandomOfGrade(DataTableHelper::GetMaterialItem(), grade);
}

const MakeMaterialEntity& RandomMaterial(int normalWeight, int rareWeight) {
    return RandomOfGrade(DataTableHelper::GetMaterialItem(), normalWeight, rareWeight);
}
