/*
 * Shakes the camera when an arrow is enabled and strikes the monsters whose colliders enter its
 * trigger. ObjectMove supplies the base behaviour, and eArrowType, which comes in through the
 * schema, picks the flash and the damage. A hit does not end the arrow here, so it can go on to
 * strike others.
 */
#include "heroes/projectiles/fx_aisha_power_arrow.h"

#include "dungeon/objects/object_support.h"
#include "foundation/profile/user_data.h"
#include "heroes/effects/effect_support.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"

namespace {
constexpr objects::Tremor kLaunchTremor{0.2f, 0.2f};
constexpr float kFlashHeight = 0.5f;
constexpr float kElementFactor = 2.0f;
constexpr float kStormFactor = 1.2f;
}  // namespace

void FxAishaPowerArrow::Describe(Schema<FxAishaPowerArrow>& schema) {
    schema.Inherit<ObjectMove>();
    schema.Required("eArrowType", &FxAishaPowerArrow::eArrowType);
}

void FxAishaPowerArrow::OnEnable() {
    ObjectMove::OnEnable();
    objects::ShakeCamera(kLaunchTremor);
}

void FxAishaPowerArrow::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(strTag)) return;
    // A collider can bear the tag and still have no monster under its object's id; it is then
    // ignored.
    const Ref<Monster> monster = MonsterManager::Instance()->TryGetMonster(other->object()->id());
    if (!monster) return;
    // An AishaDamage of 50 gives a hit of 100, while the storm case below turns an AttackDamage of
    // 50 into 60.
    const auto strike = [&](fx::Kind flash) {
        fx::Flash(flash, *monster, kFlashHeight);
        monster->OnHit(kElementFactor * UserData::AishaDamage(), false, fx::kByAisha);
    };
    switch (eArrowType) {
        case EARROWTYPE::eFIRE: return strike(fx::Kind::Fx_HitRed);
        case EARROWTYPE::eICE: return strike(fx::Kind::Fx_HitBlue);
        case EARROWTYPE::eLIGHTING: return strike(fx::Kind::Fx_HitViolet);
        case EARROWTYPE::eSTORM:
            fx::Flash(fx::Kind::Fx_HitBlue, *monster, kFlashHeight);
            return monster->OnHit(kStormFactor * UserData::AttackDamage(), false, fx::kByApro);
        case EARROWTYPE::eEARTH:
        case EARROWTYPE::eSHADOW: return;
    }
}
