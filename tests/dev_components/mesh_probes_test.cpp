/*
 * Lays a navigation surface over a level piece and checks that the probe's renderer receives the
 * triangles of the resulting navigation mesh.
 */
#include "dev_components/mesh_probes.h"

#include "platform/navigation/navigation.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"

using MeshProbesTest = GameTest;

TEST_F(MeshProbesTest, TheNavigationMeshBecomesTheObjectsMesh) {
    Register<ShowNavmesh>();
    Build("{components: {NavSurface: {layers: Ground}}, children: [{name: Floor, extends: levels/cemetery/start}]}");
    const Ref<SceneObject> probe = Build("components: {MeshRenderer: {}, ShowNavmesh: {}}");
    Step();
    const Asset<Mesh> mesh = probe->GetComponent<MeshRenderer>()->sharedMesh();
    EXPECT_EQ(mesh->indices, navigation::Triangulation().indices);
    // Two empty index lists would also be equal; the width proves there is real ground.
    EXPECT_GT(mesh->bounds.size().x, 8.0f);
}
