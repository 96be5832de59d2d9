#pragma once

#include <string>
#include <vector>

#include "heroes/effects/fx_pool.h"
#include "platform/particles/particle_system.h"

/// The usual pooled effect: it goes back to the pool when it is disabled. What its particles do to what they touch
/// depends on its kind.
class AutoDestructEffect : public Component {
public:
    static void Describe(Schema<AutoDestructEffect>& schema);
    void Validate() const override;

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnParticleCollision(Ref<SceneObject> other) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void TouchFighter();
    void TouchMonster(Ref<SceneObject> other);
    /// True at most once in so many seconds.
    bool IsDue(float interval);
    const std::vector<ParticleCollisionEvent>& Contacts(Ref<SceneObject> other);

    Fx_Pool::EffectType effectType = Fx_Pool::EffectType::Max;
    float fDamage = 50.0f;
    bool IsShake = false;
    float fAmount = 0.0f;    // the shake's *seconds*
    float fDuration = 0.0f;  // and its *strength*
    std::vector<ParticleCollisionEvent> collisionEvents;
    Ref<ParticleSystem> particlLauncher;
    std::string strEffectAudio;
    bool IsCreate = false;
    float delayTime = 0.0f;
};

/// An enemy's warning that turns into a blast when its particles end.
class AutoDestructEffectStopCallback : public Component {
public:
    static void Describe(Schema<AutoDestructEffectStopCallback>& schema);
    void Validate() const override;

    void OnParticleSystemStopped() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    Fx_Pool::EffectType effectType = Fx_Pool::EffectType::Max;
    Fx_Pool::EffectType SubeffectType = Fx_Pool::EffectType::Max;
    float DamageRaidus = 0.0f;  // squared
    float fDamage = 50.0f;
};
