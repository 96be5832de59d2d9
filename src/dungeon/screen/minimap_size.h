#pragma once

#include "platform/engine.h"

/// Fits its object's overhead camera to a level's mesh.
class MinimapSize : public Component {
public:
    static void Describe(Schema<MinimapSize>& schema);

private:
    void Start() override;

    Ref<SceneObject> MinimapMesh;
    Ref<Transform> target;
    Vector3 vSize;  // where the camera stands
};

/// Marks an overhead camera.
class MiniMapCamera : public Component {
public:
    static void Describe(Schema<MiniMapCamera>& schema) {
        schema.Inherit<Component>();
        schema.NeverPlaced("it has no behaviour, and the dungeon shows no minimap");
    }
};
