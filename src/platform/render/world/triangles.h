#pragma once

#include "platform/render/mesh.h"

namespace render {

/// A vertex as the mesh shader reads it: `Mesh::Vertex` without the bones, for what is drawn as it stands. A floor's
/// scenery is held in it twice, by the game and by the driver, and it is a fifth smaller.
struct ShadedVertex {
    ShadedVertex() = default;
    explicit ShadedVertex(const Mesh::Vertex& vertex)
        : position(vertex.position), normal(vertex.normal), color(vertex.color), glow(vertex.glow) {}

    Vector3 position;
    Vector3 normal;
    std::array<uint8_t, 4> color{255, 255, 255, 255};
    float glow = 0.0f;
};
static_assert(offsetof(ShadedVertex, glow) == offsetof(Mesh::Vertex, glow), "the driver sees one layout for both");

/// Mesh triangles gathered for one draw call.
struct Triangles {
    void Clear();
    bool empty() const { return indices.empty(); }
    void Append(const Triangles& other);
    /// Adds the mesh at that place, with its colours multiplied by the tint and at least that glow.
    void Append(const Mesh& mesh, const Matrix4& placement, const Color& tint = {}, float glow = 0.0f);
    /// Halves long edges until the vertices lie close enough together to carry a pool of light. Neighbours halve a
    /// shared edge alike, so no cracks open.
    void Refine();

    std::vector<Mesh::Vertex> vertices;
    std::vector<uint32_t> indices;
};

/// Replaces `facing` with the triangles that the eye sees from the front, or would after moving by `slack`. Dropping
/// the others here is much cheaper than having a software rasteriser light them first.
template <class Vertex>
void KeepFacing(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Vector3& eye, float slack,
                std::vector<uint32_t>& facing);
/// The same for a list of `Mesh::Vertex` or `ShadedVertex`.
template <class Vertex>
void KeepFacing(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices, const Vector3& eye, float slack,
                std::vector<uint32_t>& facing) {
    KeepFacing(std::span<const Vertex>(vertices), indices, eye, slack, facing);
}

}  // namespace render
