#pragma once

#include <vector>

#include "platform/engine.h"

/// A pressure plate. Its event is raised whenever a hero steps on it while all plates of its group are held down.
class ObjectHide : public Component {
public:
    static void Describe(Schema<ObjectHide>& schema);

    bool IsActive = false;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override { Weigh(other, true); }
    void OnTriggerExit(Ref<Collider> other) override { Weigh(other, false); }

    /// False when the collider is no hero's.
    bool Weigh(Ref<Collider> other, bool isOn);

    std::vector<Ref<ObjectHide>> objectHide;
    Ref<SceneObject> objActiveFx;
    SceneEvent evetFunc;
};
