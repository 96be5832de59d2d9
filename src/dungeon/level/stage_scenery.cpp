/*
 * Switches scenery pieces on or off once the level is ready, and shows one alternative picked at
 * random when it starts.
 */
#include "dungeon/level/stage_scenery.h"

#include "foundation/common/utility.h"

void StagePitGrate::Describe(Schema<StagePitGrate>& schema) {
    schema.Required("objPitGrate", &StagePitGrate::objPitGrate);
}

void StageTile::Describe(Schema<StageTile>& schema) {
    schema.Optional("objTileHide", &StageTile::objTileHide);
    schema.Optional("objTileActive", &StageTile::objTileActive);
}

void StageTile::OnLevelReady() {
    for (const Ref<SceneObject>& tile : objTileActive) tile->SetActive(true);
    // Hiding comes second, so a tile named in both lists ends up hidden.
    for (const Ref<SceneObject>& tile : objTileHide) tile->SetActive(false);
}

void ObjectStageRand::Describe(Schema<ObjectStageRand>& schema) {
    schema.Required("objStageType", &ObjectStageRand::objStageType);
}

void ObjectStageRand::Validate() const {
    // With an empty list, `at` in `Start` would have no valid index.
    if (objStageType.empty()) Reject("it has no alternative to show");
}

void ObjectStageRand::Start() {
    // All go off first, so the pick stands alone whatever the scene had left on.
    for (const Ref<SceneObject>& alternative : objStageType) alternative->SetActive(false);
    objStageType.at(Utility::RandValue(0, static_cast<int>(objStageType.size())))->SetActive(true);
}
