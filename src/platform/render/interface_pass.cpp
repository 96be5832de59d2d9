#include "platform/render/interface_pass.h"

#include "platform/render/atlas.h"
#include "platform/render/frame.h"
#include "platform/render/interface_shaders.h"
#include "platform/render/stage_clock.h"
#include "platform/ui/effects.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text_layout.h"

namespace render {
namespace {

constexpr float kFieldPerEm = 0.5f / GlyphField::kReach;
constexpr float kWidestOutline = 0.125f;  // ems
constexpr float kExtraWeight = 0.12f;     // pixels; light letters on a dark ground look thinner than they are
constexpr float kShadeFrom = 0.6f;        // ems above the base line

struct Vertex {
    Vector2 position;
    Vector2 uv;
    Vector4 color;
    Vector3 style;
};

/// Neighbouring triangles that are drawn in one call.
struct Batch {
    GLuint texture;  // none for plain colours, which read no picture
    Rect clip;
    EffectValues effects;
    Rect area;  // of the graphic, where it has effects
    size_t firstIndex;
};

/// The interface of one frame, as it is drawn.
struct Drawing {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

/// What the backdrop's graphic paints, looked at without drawing.
struct Probed {
    int meshes = 0;
    bool whole = true;  // one picture, upright, untinted, exactly over the whole screen
    const Sprite* sprite = nullptr;
    float magnification = 1.0f;
};

/// Draws what the collector has gathered, in the context in which it lives.
class InterfaceSubmitter {
public:
    void Submit(const Drawing& drawing, const gl::RenderTarget& target) {
        if (drawing.indices.empty()) return;
        m_geometry.Upload(drawing.vertices, drawing.indices, GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        const Vector2 screenSize(kScreenWidth, kScreenHeight);
        const Vector2 toPixels = Vector2(target.width(), target.height()) / screenSize;
        const std::vector<Batch>& batches = drawing.batches;
        for (size_t i = 0; i < batches.size(); ++i) {
            const Batch& batch = batches[i];
            UseShader(batch).Set("screenSize", screenSize);
            if (batch.texture) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, batch.texture);
            }
            const glm::ivec2 min(glm::round(batch.clip.min * toPixels));
            const glm::ivec2 max(glm::round(batch.clip.max * toPixels));
            target.Scissor({min, max - min});
            const size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : drawing.indices.size();
            const stage_clock::Scope timed(batch.effects != EffectValues() ? "interface with effects"
                                           : batch.texture                 ? "interface pictures and text"
                                                                           : "interface colours");
            m_geometry.Draw(batch.firstIndex, end - batch.firstIndex);
        }
    }

private:
    const gl::Shader& UseShader(const Batch& batch) const {
        const EffectValues& effects = batch.effects;
        const gl::Shader& shader = effects != EffectValues() ? m_effectShader
                                   : batch.texture           ? m_plainShader
                                                             : ColorShader();
        shader.Use();
        if (&shader == &m_effectShader) {
            shader.Set("area", Vector4(batch.area.center(), batch.area.size()));
            shader.Set("fill", effects.fill);
            shader.Set("dissolve", effects.dissolve);
            shader.Set("dissolveEdge", effects.dissolveEdge);
            shader.Set("iris", effects.iris);
            shader.Set("shine", Vector3(effects.shine, effects.shineWidth, effects.shineBrightness));
        }
        return shader;
    }

    /// Compiled when first needed, since a software driver compiles slowly and the first frame waits for it.
    const gl::Shader& ColorShader() const {
        if (!m_colorShader) {
            m_colorShader.emplace("interface colours", interface_shaders::kVertex,
                                  fmt::format("#define UNTEXTURED\n{}", interface_shaders::kFragment));
        }
        return *m_colorShader;
    }

    gl::Shader m_plainShader{"interface", interface_shaders::kVertex, interface_shaders::kFragment};
    mutable std::optional<gl::Shader> m_colorShader;
    gl::Shader m_effectShader{"interface effects", interface_shaders::kVertex,
                              fmt::format("#define EFFECTS\n{}", interface_shaders::kFragment)};
    gl::Geometry m_geometry{sizeof(Vertex),
                            {{2, GL_FLOAT, offsetof(Vertex, position)},
                             {2, GL_FLOAT, offsetof(Vertex, uv)},
                             {4, GL_FLOAT, offsetof(Vertex, color)},
                             {3, GL_FLOAT, offsetof(Vertex, style)}}};
};

/// The backdrop's prepared picture in the window's order of colours, turned while the window was still opening.
struct TurnedBackdrop {
    const Picture* source = nullptr;  // the prepared picture it was turned from
    Picture picture;
};

/// Gathers what every canvas shows, on the game's thread, where the scene and the atlas are.
class InterfacePainter final : public Painter {
public:
    void Draw(ScreenWork& screen) {
        Paint(static_cast<float>(screen.width()) / kScreenWidth, gl::PerContext<Atlas>());
        if (m_indices.empty()) return;
        auto drawing = std::make_shared<const Drawing>(Take());
        screen.Add([drawing](const gl::RenderTarget& target) {
            gl::PerContext<InterfaceSubmitter>().Submit(*drawing, target);
        });
    }

    /// Draws what lies beneath the first opaque picture that covers the whole screen, and that picture. False, with
    /// nothing drawn, where no picture does.
    bool DrawBackdrop(ScreenWork& screen) {
        const float pixelScale = static_cast<float>(screen.width()) / kScreenWidth;
        const gl::RenderTarget* target = screen.target();
        if (target && CopyBackdrop(*target, pixelScale)) return true;
        if (!Paint(pixelScale, gl::PerContext<Atlas>(), true)) return false;
        if (m_indices.empty()) return true;
        auto drawing = std::make_shared<const Drawing>(Take());
        screen.Add([drawing](const gl::RenderTarget& target) {
            gl::PerContext<InterfaceSubmitter>().Submit(*drawing, target);
        });
        return true;
    }

    /// Copies the backdrop's prepared picture into the window, where the backdrop is that picture alone; false, with
    /// nothing done, otherwise.
    bool CopyBackdrop(const gl::RenderTarget& target, float pixelScale) {
        if (!target.TakesCopies()) return false;
        const Picture* whole = PreparedWholeBackdrop(pixelScale, gl::PerContext<Atlas>());
        if (!whole) return false;
        TurnedBackdrop& turned = Global<TurnedBackdrop>();
        if (turned.source != whole) turned = {whole, gl::BlueFirst(*whole)};
        const bool copied = target.CopyIn(turned.picture);
        turned = {};
        return copied;
    }

    /// Paints without drawing, into an atlas that only makes pictures and glyphs, and turns the backdrop's picture
    /// for a copy into the window.
    void Prepare(float pixelScale) {
        Atlas atlas = Atlas::Preparing(pixelScale);
        Paint(pixelScale, atlas);
        m_atlas = nullptr;
        if (const Picture* whole = PreparedWholeBackdrop(pixelScale, atlas)) {
            Global<TurnedBackdrop>() = {whole, gl::BlueFirst(*whole)};
        }
    }

    int batchCount() const { return m_batchCount; }

    void DrawMesh(const VertexBuilder& mesh, const Sprite* sprite, Vector2 spriteSize) override {
        if (mesh.indices.empty()) return;
        const Vector2 magnification = sprite ? spriteSize / sprite->size * m_scale : Vector2();
        if (m_probe) return Probe(mesh, sprite, std::max(magnification.x, magnification.y));
        const Atlas::Region& region =
            sprite ? m_atlas->Find(*sprite, std::max(magnification.x, magnification.y)) : m_atlas->White();
        // The effects' shader reads the white texel, which the colours' shader goes without.
        const uint32_t first = Continue(sprite || m_effects != EffectValues() ? NameOf(region.texture) : 0);
        for (const VertexBuilder::Vertex& vertex : mesh.vertices) {
            Add(vertex.position, region.At(glm::clamp(vertex.uv, 0.0f, 1.0f)), vertex.color * m_color, {});
        }
        for (const uint32_t index : mesh.indices) m_indices.push_back(first + index);
    }

    void DrawText(const TextLayout& layout, const TextLook& look, Vector2 origin) override {
        if (m_probe) {
            m_probe->whole = false;
            return;
        }
        // All outlines first, so that none covers the letter before it.
        for (const bool outline : {true, false}) {
            if (outline && look.outline <= 0.0f) continue;
            for (const TextLayout::Placed& placed : layout.glyphs) {
                Color color = placed.color.value_or(look.color.WithAlpha(1.0f));
                if (outline) color = look.outlineColor.WithAlpha(look.outlineColor.a * color.a);
                color.a *= look.color.a;
                const float swell = outline ? std::min(look.outline / placed.size, kWidestOutline) : 0.0f;
                DrawGlyph(placed, origin, color, outline ? Color() : look.shade, swell);
            }
        }
    }

private:
    /// The backdrop's picture as it was prepared for the first frame, where the backdrop is nothing but that picture
    /// over exactly the whole screen, so that the picture can be shown as it is; null otherwise, or where it was not
    /// prepared. Looks up the picture without taking it.
    const Picture* PreparedWholeBackdrop(float pixelScale, const Atlas& atlas) {
        m_pixelScale = pixelScale;
        ui::CollectElements(m_elements);
        for (const ui::Element& element : m_elements) {
            Graphic* graphic = element.object->FindComponent<Graphic>();
            // Whatever lies beneath the backdrop does not show.
            if (!graphic || !Begin(*graphic, element.appearance) || !CoversScreen(*graphic)) continue;
            m_probe.emplace();
            Guarded(graphic, [&] { graphic->Paint(*this); });
            const Probed probed = *std::exchange(m_probe, std::nullopt);
            const bool plain = probed.meshes == 1 && probed.whole && m_grey == 0.0f && !m_additive;
            return plain && probed.sprite ? atlas.PreparedPicture(*probed.sprite, probed.magnification) : nullptr;
        }
        return nullptr;
    }

    void Probe(const VertexBuilder& mesh, const Sprite* sprite, float magnification) {
        constexpr float kNearlyOne = 0.999f;
        constexpr float kLeeway = 1e-3f;  // of the screen, or of the picture
        const Vector2 screenSize(kScreenWidth, kScreenHeight);
        ++m_probe->meshes;
        m_probe->sprite = sprite;
        m_probe->magnification = magnification;
        Rect covered{screenSize, Vector2(0)};
        bool whole = sprite && mesh.vertices.size() == 4 && mesh.indices.size() == 6;
        for (const VertexBuilder::Vertex& vertex : mesh.vertices) {
            const Vector2 at = (m_origin + m_axes * vertex.position) / screenSize;
            const Color color = vertex.color * m_color * m_tint;
            whole = whole && glm::all(glm::lessThan(glm::abs(at - vertex.uv), Vector2(kLeeway))) &&
                    std::min({color.r, color.g, color.b, color.a}) >= kNearlyOne;
            covered = {glm::min(covered.min, at), glm::max(covered.max, at)};
        }
        m_probe->whole = m_probe->whole && whole && glm::all(glm::lessThan(glm::abs(covered.min), Vector2(kLeeway))) &&
                         glm::all(glm::lessThan(glm::abs(covered.max - 1.0f), Vector2(kLeeway)));
    }

    /// With `untilBackdrop`, stops after the first opaque picture that covers the screen, and tells whether it met one.
    bool Paint(float pixelScale, Atlas& atlas, bool untilBackdrop = false) {
        m_pixelScale = pixelScale;
        m_atlas = &atlas;
        m_vertices.clear();
        m_indices.clear();
        m_batches.clear();
        ui::CollectElements(m_elements);
        bool covered = false;
        for (const ui::Element& element : m_elements) {
            Graphic* graphic = element.object->FindComponent<Graphic>();
            if (!graphic || !Begin(*graphic, element.appearance)) continue;
            Guarded(graphic, [&] { graphic->Paint(*this); });
            if (untilBackdrop && CoversScreen(*graphic)) {
                covered = true;
                break;
            }
        }
        m_batchCount = static_cast<int>(m_batches.size());
        return covered;
    }

    Drawing Take() {
        return Drawing{std::exchange(m_vertices, {}), std::exchange(m_indices, {}), std::exchange(m_batches, {})};
    }

    bool CoversScreen(const Graphic& graphic) const {
        const auto* image = dynamic_cast<const Image*>(&graphic);
        const Rect area = graphic.rectTransform()->screenRect();
        return image && image->sprite() && m_effects == EffectValues() && m_tint.a * m_color.a >= 1.0f &&
               glm::length(m_axes[0] - Vector2(1, 0)) + glm::length(m_axes[1] - Vector2(0, 1)) < 1e-3f &&
               area.Contains({0, 0}) && area.Contains({kScreenWidth, kScreenHeight});
    }

    /// False for a graphic of which nothing would show.
    bool Begin(const Graphic& graphic, const Appearance& appearance) {
        if (!graphic.isActiveAndEnabled() || appearance.tint.a * graphic.color().a <= 0.0f) return false;
        const RectTransform& transform = *graphic.rectTransform();
        const Rect area = transform.screenRect();
        const Rect& clip = appearance.clip;
        // Text and custom meshes may reach beyond their rectangle.
        const Vector2 margin = glm::max(area.size(), 100.0f);
        if (glm::any(
                glm::greaterThanEqual(glm::max(area.min - margin, clip.min), glm::min(area.max + margin, clip.max)))) {
            return false;
        }

        m_effects = {};
        for (const Component* component : graphic.object()->components()) {
            const auto* effect = dynamic_cast<const GraphicEffect*>(component);
            if (effect && effect->isActiveAndEnabled()) effect->Apply(m_effects);
        }
        // These two need no shader of their own.
        m_tint = appearance.tint.WithAlpha(appearance.tint.a * std::exchange(m_effects.opacity, 1.0f));
        m_grey = std::max(appearance.grey, std::exchange(m_effects.grey, 0.0f));

        m_area = m_effects == EffectValues() ? Rect() : area;
        m_clip = clip;
        m_color = graphic.color();
        m_additive = graphic.additive();
        m_axes = glm::mat2(transform.localToWorld()) * appearance.zoom;
        m_origin = Vector2(transform.position()) * appearance.zoom + appearance.shift;
        m_scale = std::max(glm::length(m_axes[0]), glm::length(m_axes[1]));
        return m_tint.a > 0.0f && m_scale > 0.0f;
    }

    void DrawGlyph(const TextLayout::Placed& placed, Vector2 origin, Color color, Color shade, float swell) {
        if (color.a <= 0.0f) return;
        const Atlas::GlyphRegion& region = m_atlas->Find(*placed.glyph);
        const float pixelsPerEm = placed.size * m_scale * m_pixelScale;
        const float sharpness = pixelsPerEm / kFieldPerEm;
        // Too low a contour would let the whole quad show faintly.
        const float contour = std::max(0.5f - swell * kFieldPerEm - kExtraWeight / sharpness, 0.5f / sharpness);

        const uint32_t first = Continue(NameOf(region.texture));
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            const Vector2 ems = region.box.min + region.box.size() * corner;
            const Color shaded = Color::From(glm::mix(shade.vector(), Vector4(1.0f), ems.y / kShadeFrom));
            Add(origin + placed.pen + ems * placed.size, region.At(corner), color * shaded, {sharpness, contour});
        }
        for (const uint32_t index : {0, 1, 2, 0, 2, 3}) m_indices.push_back(first + index);
    }

    /// An atlas that only prepares pictures has no textures yet.
    static GLuint NameOf(const gl::Texture* texture) { return texture ? texture->name() : 0; }

    /// Opens a new batch unless the last one fits, and returns the index of the next vertex.
    uint32_t Continue(GLuint texture) {
        const Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
        if (!last || last->texture != texture || last->clip != m_clip || last->area != m_area ||
            last->effects != m_effects) {
            m_batches.push_back({texture, m_clip, m_effects, m_area, m_indices.size()});
        }
        return static_cast<uint32_t>(m_vertices.size());
    }

    void Add(Vector2 local, Vector2 uv, Color color, Vector2 glyphStyle) {
        color = color * m_tint;
        const float opacity = math::Clamp01(color.a);
        const Vector4 premultiplied(Vector3(color.vector()) * opacity, m_additive ? 0.0f : opacity);
        m_vertices.push_back({m_origin + m_axes * local, uv, premultiplied, {glyphStyle, m_grey}});
    }

    Atlas* m_atlas = nullptr;
    std::optional<Probed> m_probe;  // while the backdrop is looked at
    float m_pixelScale = 1.0f;
    std::vector<ui::Element> m_elements;
    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Batch> m_batches;
    int m_batchCount = 0;

    // The graphic that is being painted.
    glm::mat2 m_axes;
    Vector2 m_origin;
    float m_scale = 1.0f;
    Color m_color;
    Color m_tint;
    float m_grey = 0.0f;
    bool m_additive = false;
    Rect m_clip;
    Rect m_area;
    EffectValues m_effects;
};

}  // namespace

void DrawInterface(ScreenWork& screen) {
    Global<TurnedBackdrop>() = {};
    gl::PerContext<InterfacePainter>().Draw(screen);
}

bool CopyInterfaceBackdrop(ScreenWork& screen) {
    const gl::RenderTarget* target = screen.target();
    return target &&
           gl::PerContext<InterfacePainter>().CopyBackdrop(*target, static_cast<float>(screen.width()) / kScreenWidth);
}

bool DrawInterfaceBackdrop(ScreenWork& screen) {
    return gl::PerContext<InterfacePainter>().DrawBackdrop(screen);
}

void PrepareInterface(float pixelsPerScreenPixel) {
    InterfacePainter().Prepare(pixelsPerScreenPixel);
}

int InterfaceBatches() {
    return gl::PerContext<InterfacePainter>().batchCount();
}

}  // namespace render
