#pragma once

#include "platform/engine.h"

class BoxCollider;
class ClipPlayer;
class ParticleSystem;
class TargetMarker;

/// Base of the stones that shake for a while and break. Their clips are "BossRune" and "BossRuneBroken".
class SoulStone : public Component {
public:
    static void Describe(Schema<SoulStone>& schema);

protected:
    void Start() override;
    void Shatter(Callback<> then = nullptr);

private:
    Ref<ClipPlayer> m_Ani;  // by default its own
    Ref<Transform> m_trSoul;
};

class ObjectBossTrigger : public SoulStone {
public:
    static void Describe(Schema<ObjectBossTrigger>& schema);

    void StartEvent() { Shatter(); }
};

/// Base of the stones that hold a soul for the companion.
class SoulVessel : public SoulStone {
public:
    static void Describe(Schema<SoulVessel>& schema);

    /// True until it is fulfilled.
    bool IsBoxCal() const;
    Ref<TargetMarker> getIndIcatorTarget() const { return IndicatorTarget; }

protected:
    void Start() override;
    void SendSoul() const;

    Ref<BoxCollider> colBox;
    SceneEvent evnetTrigger;

private:
    Ref<Transform> trPos;  // where the soul starts
    Ref<TargetMarker> IndicatorTarget;
};

/// Gives up its soul at once or, of the type `Boss`, as it breaks.
class ObjectRuneEvent : public SoulVessel {
public:
    enum class RuneType { Normal, Boss };

    static void Describe(Schema<ObjectRuneEvent>& schema);
    void Validate() const override;

    void Success();

private:
    void Fulfil();

    RuneType eRuneType = RuneType::Normal;
    Ref<ParticleSystem> portal;
};

/// Gives up its soul and then breaks.
class ObjectStageKey : public SoulVessel {
public:
    static void Describe(Schema<ObjectStageKey>& schema);

    void Success() { OnAniTutoEvent(); }
    void OnAniTutoEvent();
    /// The same, unless it is broken already.
    void OnAniRuneEvent();
};
