/*
 * Arrow_Radial fans effects out from a transform, while ArrowObject carries itself forward until
 * its remaining distance runs out. The two trigger handlers of ArrowObject share delayTime:
 * lasting contact sets it, and neither handler acts until it has passed.
 */
#include "heroes/projectiles/arrow_object.h"

#include "foundation/common/common_define.h"
#include "heroes/effects/effect_support.h"
#include "monsters/monster.h"
#include "platform/physics/collider.h"

namespace {

using fx::Kind;

constexpr float kFlashHeight = 0.8f;
constexpr float kRepeatSeconds = 0.8f;

}  // namespace

void Arrow_Radial::Describe(Schema<Arrow_Radial>& schema) {
    schema.Optional("powerLevel", &Arrow_Radial::powerLevel);
    schema.Optional("intervalAngle", &Arrow_Radial::intervalAngle);
}

void Arrow_Radial::Fire(float powerLv, Kind effectType, Ref<Transform> tr, float intervalangle) {
    // The angle is stored, so later calls without one use it too.
    intervalAngle = intervalangle;
    Fire(powerLv, effectType, tr);
}

void Arrow_Radial::Fire(float powerLv, Kind effectType, Ref<Transform> tr) {
    powerLevel = powerLv;
    for (int k = 0; static_cast<float>(k) < powerLv; ++k) {
        // Offsets lie around the middle of the fan: level 3 with 35 degrees between gives -35, 0
        // and 35. A level of 2.5 still launches three, as k runs while it is below the level.
        const float angle = (static_cast<float>(k) - (powerLv - 1.0f) / 2.0f) * intervalAngle;
        Fx_Pool::Instance()->GetActiveEffect(effectType, tr->position(),
                                             tr->rotation() * math::AngleAxis(angle, math::kUp));
    }
}

void ArrowObject::Describe(Schema<ArrowObject>& schema) {
    schema.Inherit<Arrow_Radial>();
    schema.Optional("Speed", &ArrowObject::Speed);
    schema.Optional("CurDistance", &ArrowObject::CurDistance);
    schema.Required("effectType", &ArrowObject::effectType);
    schema.Optional("fDamage", &ArrowObject::fDamage);
}

void ArrowObject::Validate() const {
    fx::CheckKind(effectType, *this);
}

// Call this after the object is switched on, because OnEnable sets Distance back to CurDistance.
// Speed is not set back there and carries over to the next use.
void ArrowObject::SetData(float speed, float distance) {
    Speed = speed;
    Distance = distance;
}

void ArrowObject::Update() {
    const float step = Speed * Clock::deltaTime();
    transform()->Translate(math::kForward * step);
    Distance -= step;
    if (Distance <= 0.0f) fx::End(effectType, *this);
}

bool ArrowObject::IsSwordTwist() const {
    return effectType == Kind::Fx_SwordTwist || effectType == Kind::Fx_SwordTwistIce ||
           effectType == Kind::Fx_SwordTwistLightning;
}

void ArrowObject::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Monster> monster = fx::MonsterOn(other->object());
    // A monster that enters while the timer runs gets no entry hit; a twisting blade can still
    // reach it through OnTriggerStay later.
    if (!monster || Clock::time() <= delayTime) return;
    if (effectType == Kind::Tornado) monster->OnHitAirBorn(fDamage, false, fx::kByApro);
    if (!IsSwordTwist()) return;
    fx::Flash(effectType == Kind::Fx_SwordTwist ? Kind::Fx_HitWhite : Kind::Fx_HitBlue, *monster, kFlashHeight);
    monster->OnHitOne(fDamage, fx::kByApro);
}

void ArrowObject::OnTriggerStay(Ref<Collider> other) {
    if (!other->CompareTag(CommonDefine::TagMonster) || Clock::time() <= delayTime) return;
    const Ref<Monster> monster = other->GetComponent<Monster>();
    if (monster && IsSwordTwist()) monster->OnHit(fDamage, false, fx::kByApro);
    // Set for a tornado as well, although only a twisting blade hurts here. Contact at 2.0 seconds
    // blocks both handlers up to 2.8.
    delayTime = Clock::time() + kRepeatSeconds;
}
