#pragma once

#include <vector>

#include "platform/engine.h"

/// Turns a trap, soon after it appears, towards the first side on which the layer "Obstacle" leaves it room.
class TrapObject : public Component {
public:
    struct TrapDirActive {
        Vector3 dir;  // in the trap's own frame
        float angle;
    };

    static void Describe(Schema<TrapObject>& schema);

private:
    void OnEnable() override;

    Routine TrapAcitve();
    void FaceOpenSide();

    std::vector<TrapDirActive> listTrapDirActive{
        {math::kLeft, -90.0f}, {math::kRight, 90.0f}, {math::kForward, 0.0f}, {math::kBack, 180.0f}};
    float angle = 0.0f;
    float AttackDistance = 8.0f;  // the room that it needs, then the room that it has
    bool isAttack = false;
    bool isRotPostion = false;
};

/// Keeps its traps switched on while the fighter is inside its volume.
class ObjectTrapEffectTrigger : public Component {
public:
    static void Describe(Schema<ObjectTrapEffectTrigger>& schema);

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    std::vector<Ref<SceneObject>> objtraps;
};
