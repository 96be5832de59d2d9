/*
 * Turns sprites into world-space triangles and draws a whole batch of them with one call.
 * `AddQuad` and `AddRibbon` append vertices in pairs, lower pair first, and `JoinLastRungs` makes
 * triangles of the newest four, so the order of the corners is part of the contract between them.
 * `Flush` then picks the shader for the view's fog, uploads the batch, draws it and empties it for
 * reuse. Colours leave the vertex shader already multiplied by their opacity, and the alpha
 * channel also carries the glow.
 */
#include "platform/render/world/sprite_batch.h"

#include "platform/render/world/mesh_shader.h"
#include "platform/render/world/sprite_atlas.h"

namespace render {
namespace {

constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_glow;
uniform mat4 u_worldToClip;
out vec4 v_color;
out vec4 v_uvGlowHeat;

void main() {
    gl_Position = u_worldToClip * vec4(a_position, 1.0);
#ifdef FOG
    float opacity = a_color.a * (1.0 - FogAt(a_position));
#else
    float opacity = a_color.a;
#endif
    v_color = vec4(a_color.rgb, 1.0) * opacity;
    // A core whitens only as far as the colour is bright and whole, so that a dying ember does not turn grey.
    v_uvGlowHeat = vec4(a_uv, a_glow, max(v_color.r, max(v_color.g, v_color.b)) * opacity);
}
)";

// The core is a grey level that replaces a channel only where it is brighter, so it can whiten the
// colour but never darken it. The cover scales all four channels, as premultiplied colour demands;
// where it is zero, the output is zero too.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D u_atlas;
in vec4 v_color;
in vec4 v_uvGlowHeat;
out vec4 o_color;

void main() {
    vec3 shape = texture(u_atlas, v_uvGlowHeat.xy).rgb;
    vec3 color = max(v_color.rgb * shape.b, vec3(shape.g * v_uvGlowHeat.w));
    o_color = vec4(color, v_color.a * v_uvGlowHeat.z) * shape.r;
}
)";

}  // namespace

// Only additive batches let the glow vary the alpha. In an alpha batch the factor must stay 1, or
// the glow would change how much of the background is hidden.
float SpriteBatch::AlphaFor(float glow) const {
    return m_blend == Blend::Additive ? math::Clamp01(glow) * kFullGlow : 1.0f;
}

// Needs at least four vertices, ordered left, right, next left, next right. With six in the list,
// `first` is 2 and the indices are 2, 4, 3 and 3, 4, 5, so neighbouring pieces of a ribbon share
// the rung between them.
void SpriteBatch::JoinLastRungs() {
    const uint32_t first = m_vertices.size() - 4;
    m_indices.insert(m_indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
}

void SpriteBatch::AddQuad(const Vector3& center, const Vector3& side, const Vector3& top, SpriteShape shape,
                          const Color& color, float glow) {
    const Rect region = sprite_atlas::Region(shape);
    const sprite_atlas::Outline& outline = sprite_atlas::OutlineOf(shape);
    const std::array<uint8_t, 4> bytes = ToBytes(color.vector());
    glow = AlphaFor(glow);
    // Corners in the shape's own square, from -1 to 1, each placed in the world and in the atlas alike.
    const auto add = [&](Vector2 corner) {
        // Maps -1 to the region's minimum and 1 to its maximum; a corner at 0.5 lands at 0.75 of
        // the region. A trimmed outline therefore cuts the picture without stretching it.
        const Vector2 uv = region.min + region.size() * (corner * 0.5f + 0.5f);
        m_vertices.push_back({center + side * corner.x + top * corner.y, uv, bytes, glow});
    };
    const Rect& box = outline.box;
    if (const float reach = outline.diamond; reach > 0.0f) {
        // Bottom, right, left and top: the two triangles of a quad, with half its pixels.
        add({0.0f, -reach});
        add({reach, 0.0f});
        add({-reach, 0.0f});
        add({0.0f, reach});
    } else {
        add(box.min);
        add({box.max.x, box.min.y});
        add({box.min.x, box.max.y});
        add(box.max);
    }
    JoinLastRungs();
}

void SpriteBatch::AddRibbon(std::span<const Rung> rungs, SpriteShape shape, const Rect& part) {
    // A single rung spans no area, and the division by `rungs.size() - 1` below needs at least
    // two.
    if (rungs.size() < 2) return;
    const Rect whole = sprite_atlas::Region(shape);
    const Rect uv{whole.min + part.min * whole.size(), whole.min + part.max * whole.size()};
    for (size_t i = 0; i < rungs.size(); ++i) {
        // Spreads the rungs evenly over the part, whatever their distance in the world: five rungs
        // lie at 0, 0.25, 0.5, 0.75 and 1 of its height.
        const float v = math::Lerp(uv.min.y, uv.max.y, static_cast<float>(i) / (rungs.size() - 1));
        const std::array<uint8_t, 4> bytes = ToBytes(rungs[i].color.vector());
        m_vertices.push_back({rungs[i].left, {uv.min.x, v}, bytes, AlphaFor(1.0f)});
        m_vertices.push_back({rungs[i].right, {uv.max.x, v}, bytes, AlphaFor(1.0f)});
        if (i > 0) JoinLastRungs();
    }
}

// The attributes are listed in the order of the locations in the vertex source, so both must
// change together.
SpriteShader::SpriteShader()
    : m_atlas(sprite_atlas::Paint()),
      m_geometry(sizeof(SpriteBatch::Vertex), {{3, GL_FLOAT, offsetof(SpriteBatch::Vertex, position)},
                                               {2, GL_FLOAT, offsetof(SpriteBatch::Vertex, uv)},
                                               {4, GL_UNSIGNED_BYTE, offsetof(SpriteBatch::Vertex, color), true},
                                               {1, GL_FLOAT, offsetof(SpriteBatch::Vertex, glow)}}) {}

void SpriteShader::Flush(const View& view, SpriteBatch& batch) {
    if (batch.m_indices.empty()) return;
    std::optional<gl::Shader>& variant = m_shaders[view.fogged];
    if (!variant) {
        const std::string_view fog = view.fogged ? "#define FOG\n" : "";
        // The define has to come before the sources that test it, and the fog source before the
        // vertex source that calls `FogAt`.
        variant.emplace("sprite", fmt::format("{}{}{}", fog, kFogSource, kVertexSource), kFragmentSource);
    }
    const gl::Shader& shader = *variant;
    shader.Use();
    shader.Set("u_worldToClip", view.worldToClip);
    shader.Set("u_fog", view.fog);
    m_atlas.Bind();
    UseBlend(batch.m_blend);
    // Which way a sprite winds depends on the `side` and `top` it was given, so culling would drop
    // some of them.
    glDisable(GL_CULL_FACE);
    m_geometry.Upload(batch.m_vertices, batch.m_indices, GL_STREAM_DRAW);
    m_geometry.Draw();
    batch.m_vertices.clear();
    batch.m_indices.clear();
}

}  // namespace render
