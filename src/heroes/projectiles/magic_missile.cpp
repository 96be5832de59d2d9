/*
 * Bends the velocity of live particles towards fixed points, one for each particle slot. A
 * SetTarget call fills vTarget from the positions at that moment, LateUpdate then pulls particle i
 * towards vTarget[i], and a particle that collides with a monster damages it. Since the points are
 * copies, a target that has moved must be aimed at again.
 */
#include "heroes/projectiles/magic_missile.h"

#include "foundation/common/utility.h"
#include "heroes/effects/effect_support.h"
#include "monsters/monster.h"
#include "platform/particles/particle_system.h"

namespace {

constexpr Vector3 kLift{0.0f, 0.2f, 0.0f};
constexpr float kDamage = 5.0f;

}  // namespace

void MagicMissile::Describe(Schema<MagicMissile>& schema) {
    schema.Required("Force", &MagicMissile::Force);
    schema.Optional("_ps", &MagicMissile::_ps);
    schema.Required("effectType", &MagicMissile::effectType);
}

Ref<ParticleSystem> MagicMissile::Particles() {
    if (!_ps) _ps = GetComponent<ParticleSystem>();
    return _ps;
}

void MagicMissile::Encircle(const Vector3& center) {
    vTarget.resize(Particles()->maxParticles);
    for (Vector3& aim : vTarget) aim = center + Utility::GetVectorFromAngle(Utility::RandValue(0.0f, 360.0f));
}

void MagicMissile::SetTarget(const Vector3& position, int) {
    Encircle(position + kLift);
}

void MagicMissile::SetTarget(Ref<Transform> target, int) {
    Target = target;
    Encircle(target->position());
}

// With five particles and two targets the aims go 0, 1, 0, 1, 0. An empty list returns early,
// which keeps the old aims and avoids a remainder by zero.
void MagicMissile::SetTarget(std::span<const Ref<Transform>> targets, int) {
    if (targets.empty()) return;
    vTarget.resize(Particles()->maxParticles);
    for (size_t i = 0; i < vTarget.size(); ++i) vTarget[i] = targets[i % targets.size()]->position() + kLift;
}

void MagicMissile::SetTarget(std::span<const Ref<Monster>> targets, int level) {
    std::vector<Ref<Transform>> places;
    for (const Ref<Monster>& monster : targets) places.push_back(monster->transform());
    SetTarget(places, level);
}

void MagicMissile::LateUpdate() {
    // Steering is by the frame, so it slows with the game rather than piling up behind a popup.
    const float force = Force * std::min(Clock::timeScale(), 1.0f);
    const std::span<Particle> flying = Particles()->particles();
    // Before the first aiming vTarget is empty, so taking the smaller size keeps the loop from
    // reading past it.
    for (size_t i = 0; i < std::min(flying.size(), vTarget.size()); ++i) {
        flying[i].velocity += math::Normalized(vTarget[i] - flying[i].position) * force;
    }
}

void MagicMissile::OnParticleCollision(Ref<SceneObject> other) {
    if (const Ref<Monster> monster = fx::MonsterOn(other)) monster->OnHitOne(kDamage, fx::kByApro);
}

// Passing a position picks the Vector3 overload, which adds kLift; the base overload for a
// Transform does not.
void Homming::SetTarget(Ref<Transform> target) {
    Target = target;
    SetTarget(target->position(), 0);
}
