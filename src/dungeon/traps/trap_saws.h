#pragma once

#include "foundation/base/scene_component.h"

class NavAgent;

/// A saw that runs straight ahead once it is started. The fighter dies when it touches either hero.
class TrapSawMove : public Component {
public:
    static void Describe(Schema<TrapSawMove>& schema);

    void Active() { object()->SetActive(true); }
    void MovePlay();

private:
    void Update() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    float fMoveSpeed = 0.0f;
    bool isMove = false;
};

/// A saw that finds its way to a target. Its touch kills the fighter.
class TrapSawMoveAI : public SceneComponent {
public:
    static void Describe(Schema<TrapSawMoveAI>& schema);

    void SetWayPoint(Ref<Transform> wayPoint);
    void MoveStart() { SetWayPoint(target); }

private:
    void Start() override { MoveStart(); }
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void SetWayPointByPath(const std::string& path);

    Ref<NavAgent> pathfinder;
    Vector3 rotationSpeed;  // degrees a frame
    Ref<Transform> target;
};
