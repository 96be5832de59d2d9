#pragma once

#include <vector>

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

struct TextLayout;
struct TextLook;

/// Triangles in an interface object's own space.
struct VertexBuilder {
    struct Vertex {
        Vector2 position;
        Vector2 uv;  // of the sprite, from its bottom left
        Color color;
    };

    void Clear();
    void AddVertex(Vector2 position, Color color = {}, Vector2 uv = {}) { vertices.push_back({position, uv, color}); }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    void AddQuad(const Rect& box, const Rect& uv = {{0, 0}, {1, 1}}, Color color = {});

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

/// What a graphic draws with.
class Painter {
public:
    /// `spriteSize` is how large the whole sprite appears in the object's space. No sprite is plain white.
    virtual void DrawMesh(const VertexBuilder& mesh, const Sprite* sprite, Vector2 spriteSize) = 0;
    virtual void DrawText(const TextLayout& layout, const TextLook& look, Vector2 origin) = 0;

protected:
    ~Painter() = default;
};

/// Something that the interface draws. Derive from it and override `OnPopulateMesh` for a shape of your own.
class Graphic : public Widget {
public:
    static void Describe(Schema<Graphic>& schema);

    const Color& color() const { return m_color; }
    void color(const Color& value) { m_color = value; }
    /// Whether touches stop at this rectangle. Buttons and other handlers catch touches by themselves.
    bool blocksTouches() const { return m_blocksTouches; }
    void blocksTouches(bool value) { m_blocksTouches = value; }
    /// Adds its light to what lies beneath.
    bool additive() const { return m_additive; }

    virtual Asset<Sprite> mainTexture() const { return nullptr; }
    /// The mesh is kept until this is called or the rectangle changes.
    void SetVerticesDirty() { m_meshRect.reset(); }
    const VertexBuilder& mesh();

    virtual void Paint(Painter& painter);

protected:
    /// Fills the empty builder; `color` is applied later. It is called for drawing, and must not change the game.
    virtual void OnPopulateMesh(VertexBuilder& builder);
    virtual Vector2 SpriteSize() const { return rectTransform()->size(); }

private:
    Color m_color;
    bool m_blocksTouches = false;
    bool m_additive = false;
    VertexBuilder m_mesh;
    std::optional<Rect> m_meshRect;
};
