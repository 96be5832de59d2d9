/*
 * Keeps a floor warning on its target's position and rotation, and returns it to the pool when it
 * is disabled.
 */
#include "heroes/effects/fx_aim.h"

#include "platform/particles/particle_system.h"

void FxAim::Describe(Schema<FxAim>& schema) {
    schema.Required("particle", &FxAim::particle);
    schema.Required("effectType", &FxAim::effectType);
}

void FxAim::SetAim(Ref<Transform> target, const Vector3& size) {
    particle->startSize3D(size);
    m_target = target;
    // Moves it to the target before it is enabled, so that it does not appear at its last place.
    Update();
    SetActive(true);
}

void FxAim::Update() {
    if (!m_target) return;
    _position(m_target->position());
    _rotation(m_target->rotation());
}

void FxAim::OnDisable() {
    if (const Ref<Fx_Pool> pool = Fx_Pool::Instance_noneCreate()) pool->AddAim(effectType, this);
    m_target = nullptr;
}
