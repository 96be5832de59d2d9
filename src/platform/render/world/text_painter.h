#pragma once

#include "platform/render/gl.h"
#include "platform/render/world/view.h"

class TextMesh;

namespace render {

/// Draws the `TextMesh`es into the bound viewport, over whatever is there.
class TextPainter {
public:
    TextPainter();

    void Paint(const View& view, int viewportHeight);

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Vector4 color;
        Vector2 edge;  // sharpness and contour in the glyph's distance field
    };

    void Add(const View& view, const TextMesh& text, int viewportHeight);
    void Flush();

    gl::Shader m_shader;
    gl::Geometry m_geometry;
    const gl::Texture* m_texture = nullptr;
    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

}  // namespace render
