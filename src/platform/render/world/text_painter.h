#pragma once

#include "platform/render/frame.h"
#include "platform/render/gl.h"
#include "platform/render/world/view.h"

class TextMesh;

namespace render {

/// Draws the `TextMesh`es into the screen's viewport of the camera, over whatever is there. One lives in each context
/// that draws them.
class TextPainter {
public:
    TextPainter();

    /// Gathers the texts that the view shows, on the game's thread, and adds their drawing to the screen's work.
    static void Paint(const View& view, const glm::ivec4& area, ScreenWork& screen);

private:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Vector4 color;
        Vector2 edge;  // sharpness and contour in the glyph's distance field
    };

    /// The glyphs of one frame, in runs of one atlas texture each.
    struct Drawing {
        Matrix4 worldToClip;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<std::pair<GLuint, size_t>> runs;  // the texture, and the end of its indices
    };

    static void Add(const View& view, const TextMesh& text, int viewportHeight, Drawing& drawing);
    void Draw(const Drawing& drawing);

    gl::Shader m_shader;
    gl::Geometry m_geometry;
};

}  // namespace render
