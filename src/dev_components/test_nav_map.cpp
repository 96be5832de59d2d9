/*
 * Hooks a builder into a UI graphic on waking, which fills it with the navigation triangulation.
 */
#include "dev_components/test_nav_map.h"

#include "battle_ui/widgets/small_widgets.h"
#include "platform/navigation/navigation.h"

void testNavMap::Describe(Schema<testNavMap>& schema) {
    schema.Required("mesh", &testNavMap::mesh);
    schema.Optional("_texture", &testNavMap::_texture);
    schema.Required("recTrans", &testNavMap::recTrans);
}

void testNavMap::Awake() {
    mesh->PopulateMesh = Bind(this, &testNavMap::Build);
}

void testNavMap::Build(VertexBuilder& builder) {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
    builder.Clear();
    NavTriangulation ground = navigation::Triangulation();
    // World z becomes the graphic's y and the height is dropped, so floors above one another
    // overlap.
    for (const Vector3& corner : ground.vertices) builder.AddVertex({corner.x, corner.z}, kGrey);
    builder.indices = std::move(ground.indices);
}

Vector2 testNavMap::CreatePos(float x, float y) const {
    // With a pivot of (0.5, 0.5) and a size of 200 by 100, (1, 0) gives (100, -50).
    return (Vector2(x, y) - recTrans->pivot()) * recTrans->size();
}
