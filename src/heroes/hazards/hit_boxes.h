#pragma once

#include <string>

#include "platform/engine.h"

class ParticleSystem;

// Parts of monsters' attacks and of traps that hurt the fighter, and nobody else.

/// A fixed damage whenever a particle touches something with its tag.
class EffectCollision : public Component {
public:
    static void Describe(Schema<EffectCollision>& schema);
    void OnParticleCollision(Ref<SceneObject> other) override;

private:
    void Start() override;

    std::string HitTag;
    Ref<ParticleSystem> part;
};

class EffectCollisionRunTrap : public Component {
public:
    static void Describe(Schema<EffectCollisionRunTrap>& schema);
    void OnParticleCollision(Ref<SceneObject> other) override;

private:
    void Start() override;

    float fDamage = 0.0f;
    Ref<ParticleSystem> part;
};

class EffectHitBoxEnter : public Component {
public:
    static void Describe(Schema<EffectHitBoxEnter>& schema);
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    float fdamage = 30.0f;
};

class EffectHitBoxStay : public Component {
public:
    static void Describe(Schema<EffectHitBoxStay>& schema);
    void OnTriggerStay(Ref<Collider> other) override;

private:
    float m_HitCheckTime = 0.0f;
    float m_HitDelayTime = 1.0f;
    float fdamage = 30.0f;  // in hundreds
};

class EffectPoisonPlane : public Component {
public:
    void OnTriggerEnter(Ref<Collider> other) override;
};

/// A stream of particles that takes a share of the fighter's maximum HP, and carries a hit box along.
class ParticleCollider : public Component {
public:
    static void Describe(Schema<ParticleCollider>& schema);
    void OnParticleCollision(Ref<SceneObject> other) override;

private:
    void OnEnable() override;
    void Update() override;

    Ref<SceneObject> objhitBox;
    float fHitTime = 0.0f;
    float speed = 1.0f;
    float distnace = 0.0f;
    float nextDistnace = 0.0f;
};
