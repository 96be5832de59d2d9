#pragma once

#include "platform/engine.h"

class Material;
class MeshRenderer;
class NavObstacle;

/// A gate that burns away.
class GateWay : public Component {
public:
    static void Describe(Schema<GateWay>& schema);

    /// The way is free at once; `callback` follows when nothing is left of the gate.
    void DoorOpen(Callback<> callback) { StartRoutine(DoorAniOpen(callback), "DoorAniOpen"); }
    /// The same for a scene event, which has nothing to call back.
    void OpenWay() { DoorOpen({}); }
    Ref<Material> GetMatDissolve() const;

private:
    Routine DoorAniOpen(Callback<> callback);

    Ref<Transform> TrCameraTarget;
    Ref<MeshRenderer> meshRenderer;
    Ref<NavObstacle> navMeshObstacle;
};
