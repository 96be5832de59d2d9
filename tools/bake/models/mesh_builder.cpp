/*
 * Turns shapes and other meshes into one indexed mesh. Add and Append place vertices and colours,
 * both send their triangles through AddTriangle, and Finish works out the bounds and hands the
 * mesh over.
 */
#include "bake/models/mesh_builder.h"

namespace bake {
namespace {

std::array<uint8_t, 4> ToBytes(const Vector4& color) {
    const Vector4 v = glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
    return {static_cast<uint8_t>(v.r), static_cast<uint8_t>(v.g), static_cast<uint8_t>(v.b), static_cast<uint8_t>(v.a)};
}

// Needs at least one colour and a progress from 0 to 1. With three colours, 0.75 gives place 1.5,
// halfway between the second and the third. The min keeps progress 1 inside the list.
Vector4 ColorAt(const std::vector<Color>& colors, float progress) {
    const float place = progress * (colors.size() - 1);
    const auto index = static_cast<size_t>(place);
    return math::Lerp(colors[index].vector(), colors[std::min(index + 1, colors.size() - 1)].vector(), place - index);
}

// The inverse transpose keeps normals upright on their facets under uneven scaling. A scale of 0
// has no inverse.
glm::mat3 NormalMatrix(const Matrix4& matrix) {
    return glm::transpose(glm::inverse(glm::mat3(matrix)));
}

}  // namespace

Vector2 Extent(const Shape& shape, const Vector3& direction) {
    // An empty shape returns these start values, with the least above the greatest.
    Vector2 extent(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (const Facet& facet : shape) {
        for (const Vector3& corner : facet) {
            const float distance = glm::dot(corner, direction);
            extent = {std::min(extent.x, distance), std::max(extent.y, distance)};
        }
    }
    return extent;
}

void MeshBuilder::Add(const Shape& shape, const Matrix4& matrix, const Paint& paint, const Visitor& visit) {
    const Vector2 extent = Extent(shape, paint.along);
    const bool mirrored = glm::determinant(matrix) < 0.0f;
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (const Facet& facet : shape) {
        const Vector3 normal = NormalOf(facet);
        // A facet without area has no direction to face, so it is left out.
        if (normal == math::kZero) continue;
        // Scattered from place and normal, so the shade repeats from bake to bake and is one value
        // for the whole facet.
        const float brightness = 1.0f + paint.shade * Scatter(Vector3(matrix * Vector4(facet[0], 1.0f)) + normal);
        const auto first = static_cast<uint32_t>(m_mesh.vertices.size());
        for (const Vector3& corner : facet) {
            Mesh::Vertex& vertex = m_mesh.vertices.emplace_back();
            vertex.position = matrix * Vector4(corner, 1.0f);
            vertex.normal = glm::normalize(normalMatrix * normal);
            // Measured before the matrix, so the gradient turns with the shape.
            const float progress = math::InverseLerp(extent.x, extent.y, glm::dot(corner, paint.along));
            vertex.color = ToBytes(ColorAt(paint.colors, progress) * Vector4(Vector3(brightness), 1.0f));
            vertex.glow = paint.glow;
            // The reference is good only during the call, as the next vertex may move the storage.
            if (visit) visit(vertex, m_mesh.vertices.size() - 1, corner);
        }
        // A fan from the first corner: four corners give 0 1 2 and 0 2 3. Facets therefore have to
        // be convex.
        for (uint32_t i = 2; i < facet.size(); ++i) AddTriangle(first, first + i - 1, first + i, mirrored);
    }
}

void MeshBuilder::Append(const Mesh& mesh, const Matrix4& matrix, const Color& tint) {
    const auto first = static_cast<uint32_t>(m_mesh.vertices.size());
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const Vector4 color(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]);
        m_mesh.vertices.push_back({.position = matrix * Vector4(vertex.position, 1.0f),
                                   .normal = glm::normalize(normalMatrix * vertex.normal),
                                   .color = ToBytes(color / 255.0f * tint.vector()),
                                   .glow = vertex.glow});
    }
    const bool mirrored = glm::determinant(matrix) < 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        AddTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2], mirrored);
    }
}

Mesh MeshBuilder::Finish() {
    // Starts from a real vertex, as a box from zero would always take in the origin.
    if (!m_mesh.vertices.empty()) m_mesh.bounds = {m_mesh.vertices[0].position, m_mesh.vertices[0].position};
    for (const Mesh::Vertex& vertex : m_mesh.vertices) m_mesh.bounds.Include(vertex.position);
    return std::exchange(m_mesh, {});
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c, bool mirrored) {
    // Mirroring reverses the winding, and swapping two corners turns it back.
    m_mesh.indices.insert(m_mesh.indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
}

}  // namespace bake
