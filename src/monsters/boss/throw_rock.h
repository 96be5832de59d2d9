#pragma once

#include "foundation/base/scene_component.h"

class BoxCollider;

/// The rock that the zombie king lays down, picks up and throws. It hurts only the fighter, and only in flight.
class ThrowRock : public SceneComponent {
public:
    static void Describe(Schema<ThrowRock>& schema);

    /// Lays it on the ground. Only this restores its range.
    void SetRock(const Vector3& pos);
    void SetParent(Ref<Transform> tr);
    /// Throws it straight at the fighter.
    void Fire();

    void OnTriggerEnter(Ref<Collider> other) override;

private:
    static constexpr float kRange = 30.0f;

    void Update() override;

    void Land();

    bool IsFire = false;
    Ref<BoxCollider> boxCol;
    float fDamage = 50.0f;
    float curDistnace = kRange;
};
