/*
 * Gathers shapes from an object tree and turns them into a flat list of triangles for the mesh to
 * be built from. Collecting notes a shape, a matrix to the world and a size; building makes the
 * corners, moves them into the frame of the given position and rotation, and drops the triangles
 * that miss the bounds. Winding matters all the way through, because it decides which side of a
 * triangle is its top.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace navigation {
namespace {

constexpr int kRoundSides = 12;

void CollectFrom(const SceneObject& object, NavGeometry geometry, std::vector<NavSource>& sources) {
    for (const Component* component : object.components()) {
        if (!component->enabled()) continue;
        if (geometry == NavGeometry::RenderMeshes) {
            const auto* renderer = dynamic_cast<const MeshRenderer*>(component);
            if (!renderer || !renderer->sharedMesh()) continue;
            sources.push_back({NavSource::Shape::Mesh, object.transform()->localToWorld(), renderer->sharedMesh()});
        } else if (const auto* collider = dynamic_cast<const Collider*>(component);
                   collider && !collider->isTrigger()) {
            const Collider::Shape shape = collider->shape();
            // A collider without a radius is a box, one with a radius alone is a sphere, and one
            // with both is a capsule. The size is the full extent including the rounding: half
            // extents (0, 0.5, 0) with radius 0.5 give (1, 2, 1).
            const NavSource::Shape round =
                shape.halfExtents == math::kZero ? NavSource::Shape::Sphere : NavSource::Shape::Capsule;
            sources.push_back({shape.radius > 0.0f ? round : NavSource::Shape::Box,
                               math::Compose(shape.center, shape.rotation, math::kOne), nullptr,
                               (shape.halfExtents + shape.radius) * 2.0f});
        }
    }
}

void CollectBelow(const Transform& at, LayerMask mask, NavGeometry geometry, std::vector<NavSource>& sources) {
    const SceneObject& object = *at.object();
    // Returning here leaves out the children too, so nothing that an agent or obstacle carries is
    // baked into the ground. The layer mask below skips just the object itself, and its children
    // are still visited.
    if (object.FindComponent<NavAgent>() || object.FindComponent<NavObstacle>()) return;
    if (mask.Contains(object.layer())) CollectFrom(object, geometry, sources);
    for (const Transform* child : at.children()) {
        if (child->object()->activeSelf()) CollectBelow(*child, mask, geometry, sources);
    }
}

/// An upright prism over the outline, which runs clockwise seen from above.
std::vector<Vector3> Prism(const std::vector<Vector2>& outline, float bottom, float top) {
    // Each side adds two triangles and the top is a fan around corner 0, which starts at the third
    // corner. There is no underside. A square gives 8 + 2 = 10 triangles, or 30 corners.
    std::vector<Vector3> corners;
    const auto at = [&](size_t i, float y) {
        const Vector2& point = outline[i % outline.size()];
        return Vector3(point.x, y, point.y);
    };
    for (size_t i = 0; i < outline.size(); ++i) {
        corners.insert(corners.end(), {at(i, bottom), at(i + 1, top), at(i, top)});
        corners.insert(corners.end(), {at(i, bottom), at(i + 1, bottom), at(i + 1, top)});
        if (i >= 2) corners.insert(corners.end(), {at(0, top), at(i - 1, top), at(i, top)});
    }
    return corners;
}

std::vector<Vector3> CornersOf(const NavSource& source) {
    const Vector3 half = source.size * 0.5f;
    switch (source.shape) {
        case NavSource::Shape::Mesh: {
            std::vector<Vector3> corners;
            for (const uint32_t index : source.mesh->indices) corners.push_back(source.mesh->vertices[index].position);
            return corners;
        }
        case NavSource::Shape::Terrain:
            // Bottom and top are both 0, so the sides have no area and the flat top remains. It
            // starts at the origin and is not centred on it, unlike the other shapes.
            return Prism({{0, 0}, {0, source.size.z}, {source.size.x, source.size.z}, {source.size.x, 0}}, 0, 0);
        case NavSource::Shape::Box:
            return Prism({{-half.x, -half.z}, {-half.x, half.z}, {half.x, half.z}, {half.x, -half.z}}, -half.y, half.y);
        case NavSource::Shape::Sphere:
        case NavSource::Shape::Capsule: {
            std::vector<Vector2> outline;
            for (int side = 0; side < kRoundSides; ++side) {
                // Starting at +z and turning towards +x gives the clockwise order that `Prism`
                // needs for its top to face up.
                const float angle = 2.0f * math::kPi * side / kRoundSides;
                outline.emplace_back(math::Sin(angle) * half.x, math::Cos(angle) * half.z);
            }
            return Prism(outline, -half.y, half.y);
        }
        case NavSource::Shape::ModifierBox: break;  // it counts towards bounds, but has no surface
    }
    return {};
}

}  // namespace

std::vector<NavSource> CollectSources(const Transform& root, LayerMask mask, NavGeometry geometry) {
    std::vector<NavSource> sources;
    CollectBelow(root, mask, geometry, sources);
    return sources;
}

NavData Build(const NavBuildSettings& settings, std::span<const NavSource> sources, const Bounds& bounds,
              const Vector3& position, const Quaternion& rotation) {
    NavData data{settings};
    // Scale is left out of the frame, so the data keeps world lengths and a position and rotation
    // are enough to place it again.
    const Matrix4 toFrame = glm::inverse(math::Compose(position, rotation, math::kOne));
    for (const NavSource& source : sources) {
        const Matrix4 matrix = toFrame * source.transform;
        const bool mirrored = glm::determinant(matrix) < 0.0f;
        std::vector<Vector3> corners = CornersOf(source);
        for (Vector3& corner : corners) corner = Vector3(matrix * Vector4(corner, 1.0f));

        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            // A mirroring matrix, such as a scale of (-1, 1, 1) with determinant -1, reverses the
            // winding. Swapping two corners turns floors face up again; otherwise the slope test
            // would reject them.
            if (mirrored) std::swap(corners[i + 1], corners[i + 2]);
            Bounds box{corners[i], corners[i]};
            box.Include(corners[i + 1]);
            box.Include(corners[i + 2]);
            // The test uses the triangle's box, so a large triangle counts even when its corners
            // all lie outside the bounds. It is kept whole, not clipped.
            if (box.Intersects(bounds)) data.corners.insert(data.corners.end(), &corners[i], &corners[i] + 3);
        }
    }
    return data;
}

}  // namespace navigation
