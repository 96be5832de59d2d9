#pragma once

#include <string>

#include "heroes/effects/base_fx_effect.h"

// The heroes' effects that strike every monster in a sphere.

/// An elemental splash: three ticks of damage, and a fourth that knocks down.
class FxFieldTrigger : public BaseFxEffect {
public:
    static void Describe(Schema<FxFieldTrigger>& schema);

private:
    void OnEnable() override;
    void Update() override;

    float fRadius = 3.0f;
    float fNextTime = 0.25f;
    int m_Count = 0;
};

/// A wave of earth that strikes as it appears.
class FxWaveSmash : public BaseFxEffect {
public:
    static void Describe(Schema<FxWaveSmash>& schema);

private:
    void OnEnable() override;

    Ref<Transform> HitTarget;
};

/// Strikes with the fighter's attack wherever a particle lands.
class FxMeteorSpear : public BaseFxEffect {
public:
    static void Describe(Schema<FxMeteorSpear>& schema);
    void OnParticleCollision(Ref<SceneObject> other) override;

private:
    std::string strSound;
};

/// Strikes with the companion's magic wherever a particle lands.
class FxMeteor : public Component {
public:
    static void Describe(Schema<FxMeteor>& schema);
    void OnParticleCollision(Ref<SceneObject> other) override;

private:
    Ref<Transform> trPos;
    float fDamage = 0.0f;
    float fAmount = 0.0f;    // the shake's *seconds*
    float fDuration = 0.0f;  // and its *strength*
    std::string strSound;
};

/// One blast, a moment after it appears. As `Fx_FreezeExplosion` it also freezes.
class FxFreezeExplosion : public SceneComponent {
public:
    static void Describe(Schema<FxFreezeExplosion>& schema);
    void Validate() const override;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Fx_Pool::GiveBack(effectType, object()); }

    Fx_Pool::EffectType effectType = Fx_Pool::EffectType::Max;
    float fDamage = 0.0f;
    float fRadius = 0.0f;
    bool IsShake = false;
    float fAmount = 0.0f;    // the shake's *seconds*
    float fDuration = 0.0f;  // and its *strength*
    std::string strEffectAudio;
    float fDelayTime = 0.0f;
    bool IsCreate = false;
    bool IsUpdate = false;  // the blast is still to come
    float fStartTime = 0.0f;
};
