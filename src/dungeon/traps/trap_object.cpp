/*
 * Turns a trap once towards a side with enough room, and switches groups of traps on and off as
 * the fighter enters and leaves a volume.
 */
#include "dungeon/traps/trap_object.h"

#include "dungeon/objects/object_support.h"
#include "platform/physics/physics.h"

using namespace objects;

namespace {
constexpr float kSettleSeconds = 2.0f;
}

void TrapObject::Describe(Schema<TrapObject>& schema) {
    schema.Optional("AttackDistance", &TrapObject::AttackDistance);
}

void TrapObject::OnEnable() {
    StartRoutine(TrapAcitve(), "TrapAcitve");
}

Routine TrapObject::TrapAcitve() {
    co_await Wait::Seconds(kSettleSeconds);
    // The flag outlives a disabling, so a trap that is switched on again keeps its facing instead
    // of turning a second time from it.
    if (!std::exchange(isRotPostion, true)) FaceOpenSide();
}

// Sides are tried in list order and the first that fits wins, not the roomiest. With obstacles 5
// to the left, 11 to the right and 20 ahead, it turns 90 degrees to the right and AttackDistance
// goes from 8 to 11.
void TrapObject::FaceOpenSide() {
    for (const TrapDirActive& side : listTrapDirActive) {
        const std::optional<RayHit> hit =
            physics::Raycast(transform()->position() + math::kUp, transform()->TransformDirection(side.dir),
                             physics::kUnlimited, LayerMask::Of({"Obstacle"}));
        if (!hit || hit->distance <= AttackDistance) continue;
        AttackDistance = hit->distance;
        isAttack = true;
        angle = side.angle;
        return transform()->Rotate(math::kUp * angle);
    }
}

void ObjectTrapEffectTrigger::Describe(Schema<ObjectTrapEffectTrigger>& schema) {
    schema.Required("objtraps", &ObjectTrapEffectTrigger::objtraps);
}

void ObjectTrapEffectTrigger::OnTriggerEnter(Ref<Collider> other) {
    if (IsApro(other)) SetAllActive(objtraps, true);
}

void ObjectTrapEffectTrigger::OnTriggerExit(Ref<Collider> other) {
    if (IsApro(other)) SetAllActive(objtraps, false);
}
