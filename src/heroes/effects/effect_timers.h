#pragma once

#include "heroes/effects/fx_pool.h"

/// Switches its object off a while after each time that it is enabled.
class SelfDestruct : public Component {
public:
    static void Describe(Schema<SelfDestruct>& schema);

protected:
    void HideAfter(float seconds);

private:
    void OnEnable() override { HideAfter(selfdestruct_in); }

    Routine Hide(float seconds);

    float selfdestruct_in = 1.0f;
};

class EffectGhost : public SelfDestruct {
public:
    static void Describe(Schema<EffectGhost>& schema);

private:
    void OnEnable() override { HideAfter(LifeTime); }

    float LifeTime = 0.0f;
};

/// Destroys its object a while after its first frame.
class killParticle : public Component {
public:
    static void Describe(Schema<killParticle>& schema);

private:
    void Start() override { Destroy(object(), time); }

    float time = 0.0f;
};

class ParticleStop : public Component {
public:
    static void Describe(Schema<ParticleStop>& schema) { schema.Inherit<Component>(); }
    void OnParticleSystemStopped() override { Log::Debug("1"); }
};

/// A pooled mark of a debuff, which counts itself down.
class AddGameDebuff : public Component {
public:
    enum class eDebuffType { Poison, Bleeding };

    static void Describe(Schema<AddGameDebuff>& schema);

    /// Starts the countdown, or extends the one that is running.
    void ActiveDebuff();
    void InActive();

private:
    void OnEnable() override { ActiveDebuff(); }
    void OnDisable() override { IsActive = false; }

    Routine IDebfuff();

    eDebuffType DebuffType = eDebuffType::Poison;
    Fx_Pool::EffectType eType = Fx_Pool::EffectType::Max;
    float fdelayTime = 10.0f;
    bool IsActive = false;
    int Count = 0;
};

/// A warning and then a blast, each time that it is enabled.
class ActionObjectExplosion : public Component {
public:
    static void Describe(Schema<ActionObjectExplosion>& schema);

private:
    void OnEnable() override { StartRoutine(PlayEffect()); }

    Routine PlayEffect();

    Ref<SceneObject> objEffect;
    Ref<SceneObject> objAim;
};
