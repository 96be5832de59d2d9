#pragma once

#include "platform/render/gl.h"
#include "platform/render/material.h"
#include "platform/render/world/triangles.h"
#include "platform/render/world/view.h"

namespace render {

/// Empty geometry with the layout of `Mesh::Vertex`, or of `ShadedVertex`: both carry what the mesh shader reads.
template <class Vertex>
gl::Geometry MakeMeshGeometry() {
    return gl::Geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                         {3, GL_FLOAT, offsetof(Vertex, normal)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true},
                                         {1, GL_FLOAT, offsetof(Vertex, glow)}});
}

/// The picture's alpha is not opacity but glow: what the bloom spreads. Additive light also hides as much of what lies
/// behind it as its alpha says, so that many layers of fire stay yellow instead of adding up to white.
inline constexpr float kFullGlow = 0.55f;

/// Sets blending and depth writing.
void UseBlend(Blend blend);

/// Lights meshes. All the work is done for each vertex, because a software rasteriser pays dearly for each pixel.
class MeshShader {
public:
    /// Chooses the shaders with fog or without, as the view asks. Nothing may be drawn before the first call.
    void Begin(const View& view);
    /// `within`, the world box that holds what is drawn, lets the lights that do not reach it be left out.
    void Draw(const gl::Geometry& geometry, const Surface& surface = {}, const Matrix4& placement = {},
              const Bounds* within = nullptr) const;

private:
    /// Every light of the view, or only the few that reach a part of it, which costs the vertex stage less.
    enum Lights { kEveryLight, kNearLights };

    const gl::Shader& Use(bool dissolving, Lights lights) const;
    void SetView(const gl::Shader& shader, Lights lights) const;

    // By fog, then dissolving, then lights; compiled when first needed.
    mutable std::array<std::array<std::array<std::optional<gl::Shader>, 2>, 2>, 2> m_shaders;
    std::optional<View> m_view;
    bool m_fogged = false;
};

/// The blend that the surface is drawn with.
Blend EffectiveBlend(const Surface& surface);

}  // namespace render
