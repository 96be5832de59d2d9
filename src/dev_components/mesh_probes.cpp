/*
 * Two small probes: one copies two slider values into blend shapes on every frame, the other
 * builds a drawable mesh from the navigation triangulation once, at start.
 */
#include "dev_components/mesh_probes.h"

#include "platform/navigation/navigation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/slider.h"

namespace {
// A slider at 0.25 gives its shape a weight of 25.
constexpr float kFullWeight = 100.0f;
}

void test_BlendShape::Describe(Schema<test_BlendShape>& schema) {
    schema.Required("slider1", &test_BlendShape::slider1);
    schema.Required("slider2", &test_BlendShape::slider2);
}

void test_BlendShape::Start() {
    mySkin = GetComponent<SkinnedMeshRenderer>();
}

void test_BlendShape::Update() {
    mySkin->SetBlendShapeWeight(0, slider1->value() * kFullWeight);
    mySkin->SetBlendShapeWeight(1, slider2->value() * kFullWeight);
}

void ShowNavmesh::Start() {
    NavTriangulation ground = navigation::Triangulation();
    const auto mesh = std::make_shared<Mesh>();
    for (const Vector3& corner : ground.vertices) {
        // The normal points straight up whatever the slope, so shading does not show inclines.
        mesh->vertices.push_back({.position = corner, .normal = math::kUp});
        mesh->bounds.Include(corner);
    }
    mesh->indices = std::move(ground.indices);
    GetComponent<MeshRenderer>()->sharedMesh(mesh);
}
