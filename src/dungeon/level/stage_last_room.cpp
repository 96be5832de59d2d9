/*
 * Shows objNormal while the companion is inside the last room. It is hidden once the level is
 * ready, and her entering and leaving switch it after that.
 */
#include "dungeon/level/stage_last_room.h"

#include "dungeon/run/in_game_manager.h"
#include "platform/indicator/indicator.h"
#include "platform/physics/collider.h"

void StageLastRoom::Describe(Schema<StageLastRoom>& schema) {
    schema.Required("objNormal", &StageLastRoom::objNormal);
    schema.Required("indicatorTarget", &StageLastRoom::indicatorTarget);
}

void StageLastRoom::OnLevelReady() {
    objNormal->SetActive(false);
    // The run keeps a single last room, so a later one to register replaces this.
    InGameManager::Instance()->LastRoom = this;
}

void StageLastRoom::OnTriggerEnter(Ref<Collider> other) {
    if (other->CompareTag(CommonDefine::TagAisha)) objNormal->SetActive(true);
}

void StageLastRoom::OnTriggerExit(Ref<Collider> other) {
    if (other->CompareTag(CommonDefine::TagAisha)) objNormal->SetActive(false);
}
