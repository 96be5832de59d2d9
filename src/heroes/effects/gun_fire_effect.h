#pragma once

#include "foundation/base/scene_component.h"

/// The flash and report of one of the fighter's guns.
class GunFireEffect : public SceneComponent {
public:
    static void Describe(Schema<GunFireEffect>& schema);

    void SetFire(const Vector3& pos, const Quaternion& rot, bool isCritical);

private:
    Ref<SceneObject> objEffect;
    Ref<SceneObject> objCritical;
};
