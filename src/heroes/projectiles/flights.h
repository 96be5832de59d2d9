#pragma once

#include "foundation/base/scene_component.h"

class Monster;

// Ways of flying that no skill uses at present.

/// Flies straight to where its target stood.
class SoulSword : public SceneComponent {
public:
    static void Describe(Schema<SoulSword>& schema);

    void SetStart(Ref<Monster> target);
    void SetTest(Ref<Transform> target);

private:
    void Update() override;

    float m_Speed = 0.0f;
    bool IsStart = false;
    float m_delayTime = 2.0f;
    float m_StartTime = 0.0f;
    Vector3 m_vNextPos;
    Ref<Monster> m_target;
};

/// Turns towards its target at a limited rate, and jumps back to its start on arrival. The key Q fires it too.
class Homing : public Component {
public:
    static void Describe(Schema<Homing>& schema);

    void Fire(Ref<Transform> target);

private:
    void Start() override { m_curPos = transform()->position(); }
    void Update() override;

    Routine Fly();

    Ref<Transform> m_Target;
    float speed = 0.0f;
    float angle = 0.0f;  // degrees a second
    Vector3 m_curPos;
};

/// An arc along x from the fighter to a target, begun by the space bar.
class Arrow_Parabola : public Component {
public:
    static void Describe(Schema<Arrow_Parabola>& schema);

private:
    void Start() override;
    void Update() override;

    Ref<Transform> m_Target;
    float m_Speed = 10.0f;
    float m_HeightArc = 1.0f;
    Vector3 m_StartPosition;
    bool m_IsStart = false;
};

/// Lobs an object so that it cracks the ground at a target.
class Arrow_Howitzer {
public:
    static constexpr Vector3 theArc{0.0f};
    static constexpr Vector3 center{0.0f};
    static constexpr float firingAngle = 45.0f;
    static constexpr float gravity = 19.8f;

    static Routine SimulateProjectile(Ref<Transform> target, Ref<Transform> start, Ref<SceneObject> arrow,
                                      Callback<> callback);
    static Routine SimulateProjectile(Vector3 targetPosition, Ref<Transform> start, Ref<SceneObject> arrow,
                                      Callback<> callback);
};
