/*
 * Draws the scene's texts from a distance field, each glyph once as a dark outline and once as
 * ink. `Paint` picks and sorts the texts, and `Add` turns each into world-space quads, grouped in
 * runs by atlas texture. The finished `Drawing` goes into the screen's work and is shared with it,
 * so that `Draw` needs neither the view nor the texts when it runs later.
 */
#include "platform/render/world/text_painter.h"

#include "platform/render/atlas.h"
#include "platform/render/text_mesh.h"
#include "platform/render/world/mesh_shader.h"
#include "platform/scene/live_list.h"
#include "platform/ui/text_layout.h"

namespace render {
namespace {

// The change of the field's value over one em, which links a glyph's size on screen to the
// steepness of its edge.
constexpr float kFieldPerEm = 0.5f / GlyphField::kReach;
constexpr float kInkContour = 0.45f;
// The field grows towards the inside of a letter, so this lower contour lies further out than the
// ink's and leaves a rim around it.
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

// The edge is one pixel wide, centred on the contour. With sharpness 20 and contour 0.45, cover is
// 0 at a field value of 0.425, half at 0.45 and full at 0.475.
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

void TextPainter::Paint(const View& view, const glm::ivec4& area, ScreenWork& screen) {
    std::vector<const TextMesh*> texts;
    Global<LiveList<TextMesh>>().ForEach([&](const TextMesh& text) {
        if (view.Shows(text) && text.color().a > 0.0f) texts.push_back(&text);
    });
    if (texts.empty()) return;
    // Texts of equal order keep their order in the live list, so overlapping ones do not swap from
    // frame to frame on account of the sort.
    std::ranges::stable_sort(texts, {}, [](const TextMesh* text) { return text->sortingOrder(); });

    auto drawing = std::make_shared<Drawing>();
    drawing->worldToClip = view.worldToClip;
    for (const TextMesh* text : texts) Add(view, *text, area.w, *drawing);
    // Still empty if every text lay behind the camera or had no glyphs.
    if (drawing->indices.empty()) return;
    screen.Add([drawing = std::shared_ptr<const Drawing>(drawing), area](const gl::RenderTarget& target) {
        target.Viewport(area);
        gl::PerContext<TextPainter>().Draw(*drawing);
    });
}

void TextPainter::Add(const View& view, const TextMesh& text, int viewportHeight, Drawing& drawing) {
    const Transform& placement = *text.transform();
    const float depth = (view.worldToClip * Vector4(placement.position(), 1.0f)).w;
    // The up vector has w = 0, so only its length on screen counts, not the camera's place. If it
    // spans 2 in clip space at depth 10 in a viewport 1000 high, a unit covers 2 / 10 * 1000 * 0.5
    // = 100 pixels, before the text's own scale.
    const float pixelsPerUnit = (view.worldToClip * Vector4(view.up, 0.0f)).y / depth * viewportHeight * 0.5f *
                                std::abs(placement.worldScale().y);
    if (depth <= 0.0f || pixelsPerUnit <= 0.0f) return;

    const TextLayout layout = TextLayout::Of(text.text(), text.Style());
    const float opacity = std::min(text.color().a, 1.0f);
    // The layout is centred on the origin.
    const Vector2 shift = (Vector2(0.5f) - text.pivot()) * layout.extent;
    // All outlines first, so that none covers the letter before it.
    for (const bool outline : {true, false}) {
        for (const TextLayout::Placed& placed : layout.glyphs) {
            const Atlas::GlyphRegion& region = gl::PerContext<Atlas>().Find(*placed.glyph);
            const GLuint texture = region.texture->name();
            // Only neighbouring glyphs share a run. Gathering all glyphs of one texture would save
            // draws but break the order of texts and outlines.
            if (drawing.runs.empty() || drawing.runs.back().first != texture) drawing.runs.emplace_back(texture, 0);

            const Vector3 color = outline ? kOutlineColor : Vector3(placed.color.value_or(text.color()).vector());
            // Pixels per em divided by field per em gives pixels per unit of field, the factor the
            // fragment shader needs.
            const float sharpness = placed.size * pixelsPerUnit / kFieldPerEm;
            // Keeps the cover at zero where the field is zero, or tiny text would show its quads
            // as faint boxes. At sharpness 2 the outline's contour rises from 0.16 to 0.25, and (0
            // - 0.25) * 2 + 0.5 is 0 instead of 0.18.
            const float contour = std::max(outline ? kOutlineContour : kInkContour, 0.5f / sharpness);
            const auto first = static_cast<uint32_t>(drawing.vertices.size());
            for (const uint32_t index : {0, 1, 2, 2, 1, 3}) drawing.indices.push_back(first + index);
            for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
                const Vector2 local = shift + placed.pen + (region.box.min + region.box.size() * corner) * placed.size;
                // The colour is premultiplied by the text's opacity; a glyph's own colour gives
                // only its red, green and blue.
                drawing.vertices.push_back({placement.TransformPoint({local, 0.0f}),
                                            region.At(corner),
                                            Vector4(color, 1.0f) * opacity,
                                            {sharpness, contour}});
            }
            // A run stores just its end, and its start is the end of the run before. Ends of 60
            // and 90 make `Draw` issue 60 indices from 0, then 30 from 60.
            drawing.runs.back().second = drawing.indices.size();
        }
    }
}

void TextPainter::Draw(const Drawing& drawing) {
    m_shader.Use();
    m_shader.Set("u_worldToClip", drawing.worldToClip);
    UseBlend(Blend::Alpha);
    m_geometry.Upload(drawing.vertices, drawing.indices, GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    size_t begin = 0;
    for (const auto& [texture, end] : drawing.runs) {
        glBindTexture(GL_TEXTURE_2D, texture);
        m_geometry.Draw(begin, end - begin);
        begin = end;
    }
}

}  // namespace render
