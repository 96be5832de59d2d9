/*
 * Builds the triangles of a graphic when they are asked for, and keeps them until the rectangle
 * changes or the mesh is marked dirty.
 */
#include "platform/ui/graphic.h"

void VertexBuilder::Clear() {
    vertices.clear();
    indices.clear();
}

void VertexBuilder::AddQuad(const Rect& box, const Rect& uv, Color color) {
    // Indices count from the vertices already present, so quads can be appended to any mesh.
    const auto first = static_cast<uint32_t>(vertices.size());
    AddVertex(box.min, color, uv.min);
    AddVertex({box.min.x, box.max.y}, color, {uv.min.x, uv.max.y});
    AddVertex(box.max, color, uv.max);
    AddVertex({box.max.x, box.min.y}, color, {uv.max.x, uv.min.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Optional("color", &Graphic::m_color);
    schema.Optional("blocksTouches", &Graphic::m_blocksTouches);
    schema.Optional("additive", &Graphic::m_additive);
}

const VertexBuilder& Graphic::mesh() {
    const Rect rect = rectTransform()->rect();
    // An empty optional differs from every rectangle, which is how SetVerticesDirty forces a
    // rebuild.
    if (m_meshRect != rect) {
        m_meshRect = rect;
        m_mesh.Clear();
        OnPopulateMesh(m_mesh);
        const auto isBeyond = [this](uint32_t index) { return index >= m_mesh.vertices.size(); };
        if (std::any_of(m_mesh.indices.begin(), m_mesh.indices.end(), isBeyond)) {
            // The rectangle is already recorded, so after the throw later calls return this
            // emptied mesh until something changes, instead of throwing each time.
            m_mesh.Clear();
            throw std::out_of_range("a triangle names a vertex that the mesh does not have");
        }
    }
    return m_mesh;
}

void Graphic::Paint(Painter& painter) {
    painter.DrawMesh(mesh(), mainTexture().get(), SpriteSize());
}

void Graphic::OnPopulateMesh(VertexBuilder& builder) {
    builder.AddQuad(rectTransform()->rect());
}
