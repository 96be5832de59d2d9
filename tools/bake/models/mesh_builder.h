#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/models/shapes.h"
#include "platform/render/mesh.h"

namespace bake {

struct Paint {
    std::vector<Color> colors{Color::White()};  // several make a gradient across the shape
    Vector3 along = math::kUp;                  // the gradient's direction, in the shape's own space
    float shade = 0.04f;                        // how far the brightness of one facet may differ from the next
    float glow = 0.0f;
};

/// Gathers flat-shaded facets into a mesh.
class MeshBuilder {
public:
    /// Sees each new vertex with its index and its position in the shape's own space.
    using Visitor = std::function<void(Mesh::Vertex& vertex, size_t index, const Vector3& local)>;

    /// The matrix may mirror.
    void Add(const Shape& shape, const Matrix4& matrix, const Paint& paint, const Visitor& visit = {});
    /// Adds the triangles of another mesh as they lie at rest.
    void Append(const Mesh& mesh, const Matrix4& matrix, const Color& tint = Color::White());
    /// The mesh with its bounds. The builder is empty afterwards.
    Mesh Finish();

private:
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, bool mirrored);

    Mesh m_mesh;
};

/// The least and the greatest distance of the shape's corners along a direction.
Vector2 Extent(const Shape& shape, const Vector3& direction);

}  // namespace bake
