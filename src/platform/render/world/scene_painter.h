/*
 * Keeps the shaders, caches and scratch buffers that a painter reuses from view to view, with
 * `Paint` as the single way in.
 */
#pragma once

#include "platform/render/world/effects_drawing.h"
#include "platform/render/world/scenery.h"

namespace render {

/// Draws what a view sees into the bound target, text aside.
class ScenePainter {
public:
    void Paint(const View& view);

private:
    struct Uploaded {
        // Weak, so that the cache does not keep a mesh alive.
        std::weak_ptr<const Mesh> mesh;
        gl::Geometry geometry;
    };

    void Draw(const View& view, const MeshRenderer& renderer);
    void Draw(const View& view, const MeshRenderer& renderer, const Surface& surface);
    void DrawSilhouettes(const View& view, const std::vector<const MeshRenderer*>& renderers);
    void Draw(Blend blend, Triangles& particles);
    const gl::Geometry& GeometryOf(const Asset<Mesh>& mesh);
    void AddShadow(const View& view, const MeshRenderer& renderer);

    MeshShader m_meshShader;
    SpriteShader m_spriteShader;
    Scenery m_scenery;
    std::unordered_map<const Mesh*, Uploaded> m_uploaded;
    // Shared by deformed meshes and particle batches: an upload replaces the last one, which must
    // have been drawn by then.
    gl::Geometry m_stream = MakeMeshGeometry<Mesh::Vertex>();
    std::vector<Mesh::Vertex> m_deformed;
    std::vector<uint32_t> m_facing;
    SpriteLayers m_sprites;
    ParticleMeshes m_particleMeshes;
};

}  // namespace render
