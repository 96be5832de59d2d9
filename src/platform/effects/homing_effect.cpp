/*
 * Steers the particles of the ParticleSystem beside it by rewriting their velocity and age in
 * place. Validate demands that system, and the other methods use it without a check.
 */
#include "platform/effects/homing_effect.h"

#include "platform/core/clock.h"

namespace {
constexpr float kArrivalDistance = 0.35f;
}

void HomingEffect::Describe(Schema<HomingEffect>& schema) {
    schema.Optional("target", &HomingEffect::m_target);
    schema.Optional("targetOffset", &HomingEffect::m_targetOffset);
    schema.Optional("scatterSeconds", &HomingEffect::m_scatterSeconds);
    schema.Optional("speed", &HomingEffect::m_speed);
    schema.Optional("agility", &HomingEffect::m_agility);
    schema.Command("Run", &HomingEffect::Run);
    schema.Command("Stop", &HomingEffect::Stop);
}

void HomingEffect::Validate() const {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system || system->local) Reject("it needs a ParticleSystem that is not local on the same object");
}

void HomingEffect::Run() {
    GetComponent<ParticleSystem>()->Play();
}

void HomingEffect::Stop() {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    system->Stop();
    system->Clear();
}

void HomingEffect::Update() {
    if (!m_target) return;
    const Vector3 goal = m_target->position() + m_targetOffset;
    const float seconds = Clock::deltaTime();
    for (Particle& particle : GetComponent<ParticleSystem>()->particles()) {
        if (particle.age < m_scatterSeconds) continue;
        const Vector3 way = goal - particle.position;
        // The reach includes this frame's travel, so a fast particle does not jump over the goal:
        // at speed 12 and 0.05 seconds it is 0.35 + 0.6 = 0.95.
        if (glm::length(way) < kArrivalDistance + m_speed * seconds) particle.age = particle.life;
        // At agility 6 and 0.05 seconds the velocity closes 0.3 of its gap to the wanted one.
        particle.velocity = math::Lerp(particle.velocity, math::Normalized(way) * m_speed, m_agility * seconds);
    }
}
