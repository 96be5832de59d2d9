/*
 * Timed endings for effects, mostly as routines that wait and then switch objects off.
 * `SelfDestruct` and `AddGameDebuff` can be restarted or extended while they wait, and the debuff
 * goes back to the pool when its count runs out.
 */
#include "heroes/effects/effect_timers.h"

#include "foundation/base/yield_instruction_cache.h"
#include "heroes/effects/effect_support.h"

namespace {

constexpr int kDebuffTicks = 10;
constexpr float kWarningSeconds = 1.5f;
constexpr float kBlastSeconds = 2.5f;

}  // namespace

void SelfDestruct::Describe(Schema<SelfDestruct>& schema) {
    schema.Optional("selfdestruct_in", &SelfDestruct::selfdestruct_in);
}

void SelfDestruct::HideAfter(float seconds) {
    // Without this, a wait left from an earlier call could hide the object before the new time is
    // up.
    StopRoutine("Hide");
    StartRoutine(Hide(seconds), "Hide");
}

Routine SelfDestruct::Hide(float seconds) {
    co_await YieldInstructionCache::WaitForSeconds(seconds);
    object()->SetActive(false);
}

void EffectGhost::Describe(Schema<EffectGhost>& schema) {
    schema.Required("LifeTime", &EffectGhost::LifeTime);
}

void killParticle::Describe(Schema<killParticle>& schema) {
    schema.Required("time", &killParticle::time);
}

void AddGameDebuff::Describe(Schema<AddGameDebuff>& schema) {
    schema.Optional("DebuffType", &AddGameDebuff::DebuffType);
    schema.Required("eType", &AddGameDebuff::eType);
    schema.Optional("fdelayTime", &AddGameDebuff::fdelayTime);
}

void AddGameDebuff::ActiveDebuff() {
    Count = kDebuffTicks;
    // A running countdown reads the refilled `Count`, so a second routine is not started; two
    // would count it down twice as fast.
    if (!std::exchange(IsActive, true)) StartRoutine(IDebfuff());
}

Routine AddGameDebuff::IDebfuff() {
    // Counts from 10 down to 0 inclusive, which makes eleven waits: 110 seconds at the default
    // `fdelayTime` of 10.
    for (; Count >= 0; --Count) co_await YieldInstructionCache::WaitForSeconds(fdelayTime);
    InActive();
}

void AddGameDebuff::InActive() {
    IsActive = false;
    fx::End(eType, *this);
}

void ActionObjectExplosion::Describe(Schema<ActionObjectExplosion>& schema) {
    schema.Required("objEffect", &ActionObjectExplosion::objEffect);
    schema.Required("objAim", &ActionObjectExplosion::objAim);
}

Routine ActionObjectExplosion::PlayEffect() {
    objAim->SetActive(true);
    co_await YieldInstructionCache::WaitForSeconds(kWarningSeconds);
    objAim->SetActive(false);
    objEffect->SetActive(true);
    co_await YieldInstructionCache::WaitForSeconds(kBlastSeconds);
    objEffect->SetActive(false);
    // Four seconds after the start, 1.5 of warning and 2.5 of blast. Being off lets the next
    // enable play it again.
    object()->SetActive(false);
}
