/*
 * Reveals a side treasure with a camera shake, on a tagged collider's entry or by the OnTreasure
 * command.
 */
#include "dungeon/level/dungeon_branch.h"

#include "dungeon/run/in_game_manager.h"
#include "platform/physics/collider.h"

namespace {
constexpr float kShakeSeconds = 1.6f;
constexpr float kShakeAmount = 0.2f;
constexpr float kRiseSeconds = 2.0f;
}  // namespace

void DungeonBranch::Describe(Schema<DungeonBranch>& schema) {
    schema.Required("objTreasure", &DungeonBranch::objTreasure);
    schema.Optional("strTriggerTag", &DungeonBranch::strTriggerTag);
    schema.Command("OnTreasure", &DungeonBranch::OnTreasure);
}

void DungeonBranch::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(strTriggerTag)) return;
    // Switched off first, so that walking in again does not replay the reveal.
    GetComponent<BoxCollider>()->enabled(false);
    OnTreasure();
}

void DungeonBranch::OnTreasure() {
    InGameManager::Instance()->CameraShake(kShakeSeconds, kShakeAmount);
    objTreasure->SetActive(true);
    // The rise lasts 2 seconds and so outlives the 1.6-second shake. The treasure's starting
    // height comes from the scene; its end height is 0.
    tween::MoveY(objTreasure->transform(), 0.0f, kRiseSeconds);
}
