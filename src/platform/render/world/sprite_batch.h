#pragma once

#include "platform/render/gl.h"
#include "platform/render/material.h"
#include "platform/render/sprite_shape.h"
#include "platform/render/world/view.h"

namespace render {

/// Quads and ribbons of the built-in shapes, gathered for one draw call.
class SpriteBatch {
public:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        std::array<uint8_t, 4> color;
        float glow;
    };

    /// One rung of a ribbon.
    struct Rung {
        Vector3 left;
        Vector3 right;
        Color color;
    };

    explicit SpriteBatch(Blend blend) : m_blend(blend) {}

    /// `side` and `top` reach from the centre to the edges.
    void AddQuad(const Vector3& center, const Vector3& side, const Vector3& top, SpriteShape shape, const Color& color,
                 float glow = 1.0f);
    /// `part` is the piece of the shape, in fractions of it, that is laid from the first rung to the last.
    void AddRibbon(std::span<const Rung> rungs, SpriteShape shape, const Rect& part = {{0, 0}, {1, 1}});

private:
    friend class SpriteShader;

    float AlphaFor(float glow) const;
    void JoinLastRungs();

    Blend m_blend;
    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

class SpriteShader {
public:
    SpriteShader();

    /// Draws the batch and empties it.
    void Flush(const View& view, SpriteBatch& batch);

private:
    std::array<std::optional<gl::Shader>, 2> m_shaders;  // without fog and with it, compiled when first needed
    gl::Texture m_atlas;
    gl::Geometry m_geometry;
};

/// The batches of one view, in the order in which they are drawn.
struct SpriteLayers {
    SpriteBatch& For(Blend blend) { return blend == Blend::Additive ? light : matter; }

    SpriteBatch floor{Blend::Alpha};  // shadows and marks, beneath everything that is see-through
    SpriteBatch matter{Blend::Alpha};
    SpriteBatch light{Blend::Additive};
};

/// Moves a point along its line of sight, so that what lies on the floor is not lost in the floor's unevenness.
inline Vector3 Nearer(const View& view, const Vector3& point, float distance = 0.15f) {
    return point + view.TowardsCamera(point) * distance;
}

}  // namespace render
