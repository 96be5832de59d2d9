#pragma once

#include "heroes/effects/fx_pool.h"

/// Launches pooled effects in a fan.
class Arrow_Radial : public Component {
public:
    static void Describe(Schema<Arrow_Radial>& schema);

    /// One effect for each level begun, centred on where `tr` faces.
    void Fire(float powerLv, Fx_Pool::EffectType effectType, Ref<Transform> tr);
    void Fire(float powerLv, Fx_Pool::EffectType effectType, Ref<Transform> tr, float intervalangle);

private:
    float powerLevel = 3.0f;
    float intervalAngle = 35.0f;
};

/// A tornado or a twisting blade: flies straight through the monsters, and goes back to the pool at the end of its way.
class ArrowObject : public Arrow_Radial {
public:
    static void Describe(Schema<ArrowObject>& schema);
    void Validate() const override;

    void SetDistance(float distance) { Distance = distance; }
    void SetData(float speed, float distance);

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override;

private:
    void OnEnable() override { Distance = CurDistance; }
    void Update() override;

    bool IsSwordTwist() const;

    float Speed = 1.0f;
    float Distance = 15.0f;    // still to go
    float CurDistance = 5.0f;  // of each use
    Fx_Pool::EffectType effectType = Fx_Pool::EffectType::Max;
    float delayTime = 0.0f;  // one timer for all monsters inside
    float fDamage = 3.0f;
};
