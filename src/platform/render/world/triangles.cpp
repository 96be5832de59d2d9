/*
 * Builds and reworks indexed triangle lists on the processor before they are drawn. The `Append`
 * overloads gather lists or placed meshes, moving their indices past the vertices already there.
 * `Refine` splits long edges in place, and `KeepFacing` copies out the indices of the triangles
 * turned towards the eye, leaving the vertices as they are.
 */
#include "platform/render/world/triangles.h"

#include <unordered_map>

#include "platform/render/world/view.h"

namespace render {
namespace {

constexpr float kLongestEdge = 1.45f;
constexpr size_t kMostAddedVertices = 200'000;  // bounds the work for a mesh of absurd size

// Fields not averaged here are taken from `a`. The normal is not brought back to unit length:
// halfway between two perpendicular unit normals it measures about 0.71.
Mesh::Vertex Between(const Mesh::Vertex& a, const Mesh::Vertex& b) {
    Mesh::Vertex middle = a;
    middle.position = (a.position + b.position) * 0.5f;
    middle.normal = (a.normal + b.normal) * 0.5f;
    middle.glow = (a.glow + b.glow) * 0.5f;
    for (size_t i = 0; i < middle.color.size(); ++i) middle.color[i] = (a.color[i] + b.color[i]) / 2;
    return middle;
}

}  // namespace

void Triangles::Clear() {
    vertices.clear();
    indices.clear();
}

void Triangles::Append(const Triangles& other) {
    // The indices must go first, while `vertices.size()` is still the offset of the appended
    // vertices.
    for (const uint32_t index : other.indices) indices.push_back(index + vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Triangles::Append(const Mesh& mesh, const Matrix4& placement, const Color& tint, float glow) {
    const glm::mat3 linear(placement);
    const float determinant = glm::determinant(linear);
    // A placement that flattens the mesh has no inverse for the normals below, so nothing is
    // added.
    if (determinant == 0.0f) return;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
    // Stretching x by 2 turns the normal (1, 1, 0) into (0.5, 1, 0). Their length may change.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));

    const uint32_t first = vertices.size();
    // Corners are taken as 0, 1, 2, or as 0, 2, 1 for a mirror image, so that its front stays its
    // front for culling.
    const size_t second = determinant < 0.0f ? 2 : 1;  // a mirror image winds the other way
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (const size_t corner : {size_t{0}, second, 3 - second}) indices.push_back(first + mesh.indices[i + corner]);
    }
    const bool tinted = tint != Color::White();
    for (Mesh::Vertex vertex : mesh.vertices) {
        vertex.position = linear * vertex.position + Vector3(placement[3]);
        vertex.normal = forNormals * vertex.normal;
        vertex.glow = std::max(vertex.glow, glow);
        const auto& [r, g, b, a] = vertex.color;
        if (tinted) vertex.color = ToBytes(Vector4(r, g, b, a) / 255.0f * tint.vector());
        vertices.push_back(vertex);
    }
}

void Triangles::Refine() {
    std::unordered_map<uint64_t, uint32_t> middles;
    // The key puts the smaller index in the upper half, so edges 3-7 and 7-3 find the same middle.
    // The size passed in is read before the new vertex is pushed and so is its index.
    const auto middleOf = [&](uint32_t a, uint32_t b) {
        const auto [entry, added] =
            middles.try_emplace(uint64_t{std::min(a, b)} << 32 | std::max(a, b), vertices.size());
        if (added) vertices.push_back(Between(vertices[a], vertices[b]));
        return entry->second;
    };

    // `at` stays put after a split, so the half left in place is measured again, and the other
    // half is reached later at the end of the growing list. Once the bound is met, the remaining
    // triangles stay as they are.
    for (size_t at = 0; at + 2 < indices.size() && middles.size() < kMostAddedVertices;) {
        size_t longest = 3;
        // Starting from the limit leaves `longest` at 3 when no edge exceeds it. An edge of 3 is
        // halved to 1.5, still over 1.45, and then to 0.75.
        float record = kLongestEdge * kLongestEdge;
        for (size_t edge = 0; edge < 3; ++edge) {
            const float length = math::SqrLength(vertices[indices[at + edge]].position -
                                                 vertices[indices[at + (edge + 1) % 3]].position);
            if (length > record) std::tie(longest, record) = std::pair(edge, length);
        }
        if (longest == 3) {
            at += 3;
            continue;
        }
        const uint32_t from = indices[at + longest];
        const uint32_t to = indices[at + (longest + 1) % 3];
        const uint32_t opposite = indices[at + (longest + 2) % 3];
        const uint32_t middle = middleOf(from, to);
        // The triangle (from, to, opposite) becomes (from, middle, opposite) here and (middle, to,
        // opposite) at the end, both wound as before.
        indices[at + (longest + 1) % 3] = middle;
        indices.insert(indices.end(), {middle, to, opposite});
    }
}

template <class Vertex>
void KeepFacing(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Vector3& eye, float slack,
                std::vector<uint32_t>& facing) {
    facing.resize(indices.size());
    size_t count = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& corner = vertices[indices[i]].position;
        const Vector3 normal =
            glm::cross(vertices[indices[i + 1]].position - corner, vertices[indices[i + 2]].position - corner);
        // The eye's distance from the plane, times the normal's length. Squaring with the sign
        // kept compares it with the slack without a root: at slack 0.5, an eye 0.3 behind gives
        // -0.09 > -0.25 and keeps the triangle, while 0.6 behind gives -0.36 and drops it. A
        // triangle without area is dropped, as 0 is not above 0.
        const float ahead = glm::dot(normal, eye - corner);
        // Each triangle is written, but `count` moves on only for one that is kept, so the next
        // overwrites a rejected one. `count` never passes `i`, which keeps the writes within the
        // size set above.
        std::copy_n(&indices[i], 3, &facing[count]);
        count += ahead * std::abs(ahead) > -slack * slack * math::SqrLength(normal) ? 3 : 0;
    }
    facing.resize(count);
}

// The template's body is in this source file, so a further vertex type needs its own line here to
// link.
template void KeepFacing(std::span<const Mesh::Vertex>, std::span<const uint32_t>, const Vector3&, float,
                         std::vector<uint32_t>&);
template void KeepFacing(std::span<const ShadedVertex>, std::span<const uint32_t>, const Vector3&, float,
                         std::vector<uint32_t>&);

}  // namespace render
