#pragma once

#include "platform/render/mesh.h"

namespace render {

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
void KeepFacing(std::span<const Mesh::Vertex> vertices, std::span<const uint32_t> indices, const Vector3& eye,
                float slack, std::vector<uint32_t>& facing);

}  // namespace render
