/*
 * Reacts when the fighter enters a trap's box. The scorching kind strikes on every entry, while
 * darts and fire share a reload time and stay quiet until it has passed. Validate rejects a dart
 * or fire trap without the references that OnTriggerEnter uses unchecked.
 */
#include "dungeon/traps/trigger_trap_arrow.h"

#include "dungeon/objects/object_support.h"

namespace {
constexpr float kScorchDamage = 5.0f;
}

void TriggerTrapArrow::Describe(Schema<TriggerTrapArrow>& schema) {
    schema.Inherit<TrapStat>();
    schema.Required("eTrap", &TriggerTrapArrow::eTrap);
    schema.Optional("m_AimTrans", &TriggerTrapArrow::m_AimTrans);
    schema.Optional("m_FireTrans", &TriggerTrapArrow::m_FireTrans);
    schema.Optional("fDelayTime", &TriggerTrapArrow::fDelayTime);
    schema.Optional("vAimDistance", &TriggerTrapArrow::vAimDistance);
    schema.Optional("objParticl", &TriggerTrapArrow::objParticl);
}

void TriggerTrapArrow::Validate() const {
    if (eTrap == TrapType::Trap_Arrow && !(m_AimTrans && m_FireTrans)) Reject("darts need m_AimTrans and m_FireTrans");
    if (eTrap == TrapType::Trap_Fire && !objParticl) Reject("a fire trap needs objParticl");
}

void TriggerTrapArrow::OnTriggerEnter(Ref<Collider> other) {
    if (!objects::IsApro(other)) return;
    const Ref<Fx_Pool> effects = Fx_Pool::Instance();
    if (eTrap == TrapType::Trap_ArrowFire) {
        effects->GetActiveEffect(Fx_Pool::EffectType::Fx_HitFlash, other->transform()->position());
        return objects::Apro()->OnHitKnockBack(transform(), kScorchDamage);
    }

    // The reload is tested on entry alone, so standing inside sets off nothing more. With a delay
    // of 2, an entry at time 10 moves the mark to 12; one at exactly 12 is still refused.
    if (Clock::time() <= fArroGenTime) return;
    fArroGenTime = Clock::time() + fDelayTime;
    if (eTrap == TrapType::Trap_Fire) return objParticl->SetActive(true);
    effects->ActiveAim(Fx_Pool::eFxAimType::AimLineCustom, m_AimTrans, vAimDistance);
    effects->GetActiveEffect(Fx_Pool::EffectType::Fx_TrapArrow, m_FireTrans->position(), m_FireTrans->rotation());
}
