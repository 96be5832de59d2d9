#pragma once

#include <vector>

#include "platform/engine.h"

/// Brings rocks down on some of its children's places whenever the boss smashes the ground.
class TrapRock : public Component {
public:
    void Validate() const override;

    void OnFire();

private:
    void Start() override;

    std::vector<Vector3> vArryPos;
};

/// A warning of particles that ends in a blow to the fighter, if he is still near.
class TrapRockExplosion : public Component {
public:
    static void Describe(Schema<TrapRockExplosion>& schema);

private:
    void OnParticleSystemStopped() override;

    Ref<SceneObject> objSubExplo;  // shown on a hit; no child, since this object goes off
    float fDamage = 0.0f;
    float DamageRaidus = 0.0f;  // squared
};
