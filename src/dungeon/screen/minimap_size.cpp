/*
 * Sizes an orthographic camera by a mesh and centres it on the mesh along x only, with y and z
 * fixed.
 */
#include "dungeon/screen/minimap_size.h"

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace {
constexpr float kCameraY = 3.0f;
constexpr float kCameraZ = 30.0f;
}  // namespace

void MinimapSize::Describe(Schema<MinimapSize>& schema) {
    schema.NeverPlaced("the dungeon shows no minimap, so nothing has a camera for it to fit");
    schema.Optional("MinimapMesh", &MinimapSize::MinimapMesh);
    schema.Optional("target", &MinimapSize::target);
}

void MinimapSize::Start() {
    if (!MinimapMesh) return;
    const Bounds bounds = MinimapMesh->GetComponent<MeshRenderer>()->sharedMesh()->bounds;
    // The size is the diagonal of the bounding box: 30 by 0 by 40 gives 50.
    GetComponent<Camera>()->orthographicSize(glm::length(bounds.size()));
    vSize = {bounds.center().x, kCameraY, kCameraZ};
    transform()->position(vSize);
}
