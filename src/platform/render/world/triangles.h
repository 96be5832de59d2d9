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

}  // namespace render
