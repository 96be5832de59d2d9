#pragma once

#include <deque>
#include <vector>

#include "platform/engine.h"

/// A turret that grows an arrow and shoots it behind itself, on the events of its clip. The arrows are harmless.
class ArrowDispenser : public Component {
public:
    static void Describe(Schema<ArrowDispenser>& schema);

    void CreateArrow();
    /// Nothing happens without an arrow on the string.
    void Shoot();

private:
    void Start() override;
    void Update() override;

    void Stow(Ref<SceneObject> arrow);

    Ref<SceneObject> arrowTemplate;
    float arrowSpeed = 0.0f;  // metres a frame
    float shootingDistance = 0.0f;
    float shootingSpeed = 1.0f;
    Ref<Transform> arrowsParent;
    Ref<SceneObject> currentArrow;
    bool arrowReady = true;
    float arrowSize = 0.0f;
    std::vector<Ref<SceneObject>> arrows;  // in flight
    Vector3 targetPosition;
    int m_CreateArrowCount = 0;
    float m_MaxHP = 100.0f;
    float m_HP = 100.0f;
    std::deque<Ref<SceneObject>> m_queueArrow;
};
