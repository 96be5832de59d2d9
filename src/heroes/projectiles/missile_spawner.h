#pragma once

#include <deque>

#include "foundation/base/scene_component.h"

/// A spirit sword that curves so as to reach its target in a set time, and ends on the first monster that it meets.
class SwordRainHoming : public SceneComponent {
public:
    static void Describe(Schema<SwordRainHoming>& schema);

    /// From behind the fighter.
    void Fire();
    /// From behind `trStart`, when that is set.
    void FireTemp();
    /// Hangs it in the air, point up, to be fired later.
    void Ready();

    Ref<Transform> Target() const { return target; }
    void Target(Ref<Transform> value) { target = value; }

    void OnTriggerEnter(Ref<Collider> other) override;

    Callback<Ref<SwordRainHoming>> eventReload;
    Vector3 TargetPos;

private:
    void Update() override;

    void Launch(const Transform& from, float zSign);
    void End();

    Ref<Transform> trStart;
    Ref<Transform> target;
    float time = 1.0f;  // left to fly
    bool limitAcceleration = false;
    float maxAcceleration = 100.0f;
    Vector3 minInitVelocity;
    Vector3 maxInitVelocity;
    Vector3 position;
    Vector3 velocity;
    Vector3 acceleration;
    bool isReady = false;
};

/// Fires volleys of spirit swords, which it makes as needed and uses again.
class MissileSpawner : public SceneComponent {
public:
    static void Describe(Schema<MissileSpawner>& schema);

    void CreateSword(Ref<Transform> tr);
    /// A volley at `target`, from each sword's own start.
    void Spawner();
    /// Sends the swords of the volleys so far at a new target.
    void Fire(Ref<Transform> newTarget);

private:
    Ref<SwordRainHoming> TakeSword(Ref<Transform> at, int index);

    Ref<Transform> target;
    Ref<SceneObject> swordTemplate;
    int iterationCount = 3;
    float interval = 0.1f;
    std::deque<Ref<SwordRainHoming>> m_queueActiveSwordRain;
    std::deque<Ref<SwordRainHoming>> m_queueInActiveSwordRain;
};
