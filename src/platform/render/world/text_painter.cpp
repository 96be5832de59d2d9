#include "platform/render/world/text_painter.h"

#include "platform/render/atlas.h"
#include "platform/render/text_mesh.h"
#include "platform/render/world/mesh_shader.h"
#include "platform/scene/live_list.h"
#include "platform/ui/text_layout.h"

namespace render {
namespace {

constexpr float kFieldPerEm = 0.5f / GlyphField::kReach;
constexpr float kInkContour = 0.45f;
constexpr float kOutlineContour = 0.16f;
constexpr Vector3 kOutlineColor{0.10f, 0.04f, 0.03f};

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_edge;
uniform mat4 u_worldToClip;
out vec4 v_color;
out vec4 v_uvEdge;
void main() {
    gl_Position = u_worldToClip * vec4(a_position, 1.0);
    v_color = a_color;
    v_uvEdge = vec4(a_uv, a_edge);
}
)";

constexpr std::string_view kFragmentSource = R"(
uniform sampler2D u_atlas;
in vec4 v_color;
in vec4 v_uvEdge;
out vec4 o_color;
void main() {
    o_color = v_color * clamp((texture(u_atlas, v_uvEdge.xy).a - v_uvEdge.w) * v_uvEdge.z + 0.5, 0.0, 1.0);
}
)";

}  // namespace

TextPainter::TextPainter()
    : m_shader("world text", kVertexSource, kFragmentSource),
      m_geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                  {2, GL_FLOAT, offsetof(Vertex, uv)},
                                  {4, GL_FLOAT, offsetof(Vertex, color)},
                                  {2, GL_FLOAT, offsetof(Vertex, edge)}}) {}

void TextPainter::Paint(const View& view, int viewportHeight) {
    std::vector<const TextMesh*> texts;
    Global<LiveList<TextMesh>>().ForEach([&](const TextMesh& text) {
        if (view.Shows(text) && text.color().a > 0.0f) texts.push_back(&text);
    });
    if (texts.empty()) return;
    std::ranges::stable_sort(texts, {}, [](const TextMesh* text) { return text->sortingOrder(); });

    m_shader.Use();
    m_shader.Set("u_worldToClip", view.worldToClip);
    UseBlend(Blend::Alpha);
    for (const TextMesh* text : texts) Add(view, *text, viewportHeight);
    Flush();
}

void TextPainter::Add(const View& view, const TextMesh& text, int viewportHeight) {
    const Transform& placement = *text.transform();
    const float depth = (view.worldToClip * Vector4(placement.position(), 1.0f)).w;
    const float pixelsPerUnit = (view.worldToClip * Vector4(view.up, 0.0f)).y / depth * viewportHeight * 0.5f *
                                std::abs(placement.worldScale().y);
    if (depth <= 0.0f || pixelsPerUnit <= 0.0f) return;

    const TextLayout layout = TextLayout::Of(
        text.text(), {.face = FontFace::Bold, .size = text.fontSize() * TextMesh::kUnitsPerFontSize, .wrap = false});
    const float opacity = std::min(text.color().a, 1.0f);
    // The layout is centred on the origin.
    const Vector2 shift = (Vector2(0.5f) - text.pivot()) * layout.extent;
    // All outlines first, so that none covers the letter before it.
    for (const bool outline : {true, false}) {
        for (const TextLayout::Placed& placed : layout.glyphs) {
            const Atlas::GlyphRegion& region = gl::PerContext<Atlas>().Find(*placed.glyph);
            if (region.texture != m_texture) Flush();
            m_texture = region.texture;

            const Vector3 color = outline ? kOutlineColor : Vector3(placed.color.value_or(text.color()).vector());
            const float sharpness = placed.size * pixelsPerUnit / kFieldPerEm;
            const float contour = std::max(outline ? kOutlineContour : kInkContour, 0.5f / sharpness);
            for (const uint32_t index : {0, 1, 2, 2, 1, 3}) m_indices.push_back(m_vertices.size() + index);
            for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
                const Vector2 local = shift + placed.pen + (region.box.min + region.box.size() * corner) * placed.size;
                m_vertices.push_back({placement.TransformPoint({local, 0.0f}),
                                      region.At(corner),
                                      Vector4(color, 1.0f) * opacity,
                                      {sharpness, contour}});
            }
        }
    }
}

void TextPainter::Flush() {
    if (m_indices.empty()) return;
    m_texture->Bind();
    m_geometry.Upload(m_vertices, m_indices, GL_STREAM_DRAW);
    m_geometry.Draw();
    m_vertices.clear();
    m_indices.clear();
}

}  // namespace render
