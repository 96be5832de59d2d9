/*
 * Each run of the routine takes the floor at m_maxCount, moves a marker effect onto it and, a
 * second later, switches that floor on and raises the count.
 */
#include "heroes/hazards/posion_plane.h"

#include "foundation/base/yield_instruction_cache.h"

namespace {

constexpr float kWarnAfterSeconds = 0.25f;
constexpr float kWarningSeconds = 1.0f;

}  // namespace

void PosionPlane::Describe(Schema<PosionPlane>& schema) {
    schema.Required("objParticl", &PosionPlane::objParticl);
    schema.Required("objPoisonPlane", &PosionPlane::objPoisonPlane);
    schema.Command("ActivePosionPlane", &PosionPlane::ActivePosionPlane);
    schema.Command("AllActive", &PosionPlane::AllActive);
}

Routine PosionPlane::RevealNext() {
    co_await YieldInstructionCache::WaitForSeconds(kWarnAfterSeconds);
    if (m_maxCount >= objPoisonPlane.size()) co_return;
    // Off first, so that a marker still on is activated afresh at the new place.
    objParticl->SetActive(false);
    objParticl->transform()->position(objPoisonPlane[m_maxCount]->transform()->position());
    objParticl->SetActive(true);
    co_await YieldInstructionCache::WaitForSeconds(kWarningSeconds);
    // Tested again, since another run may have raised the count during the wait.
    if (m_maxCount < objPoisonPlane.size()) objPoisonPlane[m_maxCount++]->SetActive(true);
}

void PosionPlane::AllActive() {
    for (const Ref<SceneObject>& floor : objPoisonPlane) floor->SetActive(true);
}
