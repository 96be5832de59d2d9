/*
 * Deals the heroes' area damage: each effect asks for the monsters near a centre, up to a fixed
 * number, and strikes those it gets. What sets off the strike differs: being enabled, a timer
 * checked in Update, or a particle collision. The damage is either the effect's own value or that
 * value added to the fighter's attack or the companion's skill damage. Effects that can be enabled
 * again reset or arm their state in OnEnable, and Update relies on that.
 */
#include "heroes/effects/area_effects.h"

#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/effects/effect_support.h"
#include "monsters/monster.h"

namespace {

using fx::Kind;

constexpr int kSplashTicks = 4;
constexpr float kFlashHeight = 0.5f;
constexpr float kWaveRadius = 4.0f;
constexpr float kImpactRadius = 3.0f;
// The most colliders that one strike sees.
constexpr int kImpactTargets = 6;
constexpr int kBlastTargets = 10;
constexpr int kWaveTargets = 20;

Kind SplashFlash(Kind splash) {
    switch (splash) {
        case Kind::Fx_SplashLightning: return Kind::Fx_HitViolet;
        case Kind::Fx_SplashStorm:
        case Kind::Fx_SplashEarth: return Kind::Fx_HitWhite;
        // Kinds without a case here flash red, so a new splash needs its own case to get another
        // colour.
        case Kind::Fx_SplashIce: return Kind::Fx_HitBlue;
        default: return Kind::Fx_HitRed;
    }
}

// Shared by both meteor effects. Each call is a complete strike, so several particle collisions
// can hit the same monster several times.
void Impact(const Vector3& center, float damage) {
    fx::PlaySound("Explosion");
    for (const Ref<Monster>& monster : fx::MonstersNear(center, kImpactRadius, kImpactTargets))
        monster->OnHit(damage, false, fx::kByApro);
}

}  // namespace

void FxFieldTrigger::Describe(Schema<FxFieldTrigger>& schema) {
    schema.Inherit<BaseFxEffect>();
    schema.Optional("fRadius", &FxFieldTrigger::fRadius);
    schema.Optional("fNextTime", &FxFieldTrigger::fNextTime);
}

void FxFieldTrigger::OnEnable() {
    BaseFxEffect::OnEnable();
    // Without the reset, an effect enabled a second time would still have its count at four and do
    // no damage.
    m_Count = 0;
}

void FxFieldTrigger::Update() {
    if (Clock::time() <= delayTime || m_Count >= kSplashTicks) return;
    // Counting before the strike makes the count 1, 2 and 3 on the damaging ticks and 4 on the one
    // that knocks down. With `fNextTime` at 0.25, the last tick comes at least 0.75 seconds after
    // the first.
    ++m_Count;
    delayTime = Clock::time() + fNextTime;
    for (const Ref<Monster>& monster : fx::MonstersNear(_position(), fRadius, kBlastTargets)) {
        fx::Flash(SplashFlash(effectType), *monster, kFlashHeight);
        m_Count < kSplashTicks ? monster->OnHitOne(fDamage, fx::kByApro) : monster->OnKnockDown();
    }
}

void FxWaveSmash::Describe(Schema<FxWaveSmash>& schema) {
    schema.Inherit<BaseFxEffect>();
    schema.Required("HitTarget", &FxWaveSmash::HitTarget);
}

void FxWaveSmash::OnEnable() {
    BaseFxEffect::OnEnable();
    // The centre is `HitTarget`, not the effect's own position, and the strike happens once for
    // each time the effect is enabled.
    for (const Ref<Monster>& monster : fx::MonstersNear(HitTarget->position(), kWaveRadius, kWaveTargets)) {
        fx::Flash(Kind::Fx_HitRed, *monster, kFlashHeight);
        monster->OnHit(UserData::AttackDamage() + fDamage, false, fx::kByApro);
    }
}

void FxMeteorSpear::Describe(Schema<FxMeteorSpear>& schema) {
    schema.Inherit<BaseFxEffect>();
    schema.Optional("strSound", &FxMeteorSpear::strSound);
}

void FxMeteorSpear::OnParticleCollision(Ref<SceneObject>) {
    // The centre is the effect's own position; the object that the particle touched plays no part.
    Impact(_position(), UserData::AttackDamage() + fDamage);
}

void FxMeteor::Describe(Schema<FxMeteor>& schema) {
    schema.Required("trPos", &FxMeteor::trPos);
    schema.Optional("fDamage", &FxMeteor::fDamage);
    schema.Optional("fAmount", &FxMeteor::fAmount);
    schema.Optional("fDuration", &FxMeteor::fDuration);
    schema.Optional("strSound", &FxMeteor::strSound);
}

void FxMeteor::OnParticleCollision(Ref<SceneObject>) {
    // The shake takes its seconds first, and `fAmount` is the field that holds them. Swapping the
    // two to suit their names would change the shake.
    InGameManager::Instance()->CameraShake(fAmount, fDuration);
    Impact(trPos->position(), UserData::s_AishaSkillDamage + fDamage);
}

void FxFreezeExplosion::Describe(Schema<FxFreezeExplosion>& schema) {
    // The first three are required because their defaults are of no use: no kind, no damage and no
    // radius.
    schema.Required("effectType", &FxFreezeExplosion::effectType);
    schema.Required("fDamage", &FxFreezeExplosion::fDamage);
    schema.Required("fRadius", &FxFreezeExplosion::fRadius);
    schema.Optional("IsShake", &FxFreezeExplosion::IsShake);
    schema.Optional("fAmount", &FxFreezeExplosion::fAmount);
    schema.Optional("fDuration", &FxFreezeExplosion::fDuration);
    schema.Optional("strEffectAudio", &FxFreezeExplosion::strEffectAudio);
    schema.Optional("fDelayTime", &FxFreezeExplosion::fDelayTime);
    schema.Optional("IsCreate", &FxFreezeExplosion::IsCreate);
}

void FxFreezeExplosion::Validate() const {
    fx::CheckKind(effectType, *this);
}

void FxFreezeExplosion::OnEnable() {
    // Unless content sets `IsCreate`, the first enabling just sets it and returns, with no shake
    // and no blast. Later ones pass and arm the blast.
    if (!std::exchange(IsCreate, true)) return;
    if (IsShake) InGameManager::Instance()->CameraShake(fAmount, fDuration);
    IsUpdate = true;
    fStartTime = Clock::time() + fDelayTime;
}

void FxFreezeExplosion::Update() {
    if (!IsUpdate || Clock::time() < fStartTime) return;
    // Cleared before the strike so that one enabling gives one blast, on the first frame at or
    // after `fStartTime`. The next enabling arms it again.
    IsUpdate = false;
    for (const Ref<Monster>& monster : fx::MonstersNear(_position(), fRadius, kBlastTargets)) {
        monster->OnHitNotAni(fDamage, fx::kByApro);
        if (effectType == Kind::Fx_FreezeExplosion) monster->OnFreeze();
    }
}
