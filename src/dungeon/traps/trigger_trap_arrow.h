#pragma once

#include "foundation/base/scene_component.h"

class TrapStat : public SceneComponent {
public:
    static void Describe(Schema<TrapStat>& schema) { schema.Inherit<Component>(); }
};

/// A trap that reloads: a dart or a jet of fire. The type `Trap_ArrowFire` is the scorching volume of such a jet.
class TriggerTrapArrow : public TrapStat {
public:
    enum class TrapType { Trap_Arrow, Trap_Fire, Trap_ArrowFire };

    static void Describe(Schema<TriggerTrapArrow>& schema);
    void Validate() const override;

private:
    void OnTriggerEnter(Ref<Collider> other) override;

    TrapType eTrap = TrapType::Trap_Arrow;
    Ref<Transform> m_AimTrans;
    Ref<Transform> m_FireTrans;
    float fDelayTime = 0.0f;
    Vector3 vAimDistance;         // the size of the marker
    Ref<SceneObject> objParticl;  // switches itself off again
    float fArroGenTime = 0.0f;    // game time after which it is loaded
};
