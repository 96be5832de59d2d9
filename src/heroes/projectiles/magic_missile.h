#pragma once

#include <span>
#include <vector>

#include "heroes/effects/fx_pool.h"

class Monster;
class ParticleSystem;

/// Particles that home in on where their targets stood when they were aimed.
class MagicMissile : public Component {
public:
    static void Describe(Schema<MagicMissile>& schema);

    // The first two scatter the particles on a circle around the target; the others deal them out in turn.
    void SetTarget(const Vector3& position, int level);
    void SetTarget(Ref<Transform> target, int level);
    void SetTarget(std::span<const Ref<Transform>> targets, int level);
    void SetTarget(std::span<const Ref<Monster>> targets, int level);

    void OnParticleCollision(Ref<SceneObject> other) override;

protected:
    Ref<Transform> Target;

private:
    void LateUpdate() override;
    void OnDisable() override { Fx_Pool::GiveBack(effectType, object()); }

    Ref<ParticleSystem> Particles();
    void Encircle(const Vector3& center);

    std::vector<Ref<Transform>> m_Targets;
    std::vector<Vector3> vTarget;  // one for each particle
    float Force = 0.0f;            // added to the velocity, a frame
    Ref<ParticleSystem> _ps;
    Fx_Pool::EffectType effectType = Fx_Pool::EffectType::Max;
};

/// The same, aimed a little above its target's feet.
class Homming : public MagicMissile {
public:
    using MagicMissile::SetTarget;
    static void Describe(Schema<Homming>& schema) {
        schema.Inherit<MagicMissile>();
        schema.NeverPlaced("complete, but nothing in the game fires it");
    }
    void SetTarget(Ref<Transform> target);
};
