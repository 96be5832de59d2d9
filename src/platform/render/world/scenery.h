#pragma once

#include <map>
#include <unordered_map>

#include "platform/render/mesh_renderer.h"
#include "platform/render/world/mesh_shader.h"
#include "platform/render/world/triangles.h"

namespace render {

/// The static meshes, merged into the squares of a grid. A change rebuilds only the squares that it touches.
class Scenery {
public:
    /// Keeps the renderer's mesh for the next `Draw`. False when it cannot be merged and must be drawn by itself.
    bool Take(const MeshRenderer& renderer, const Surface& surface);
    /// Forgets whatever was not taken since the last call, before merging what has changed, so that the scenery of a
    /// scene that has been left is never held beside that of the next.
    void Draw(const View& view, const MeshShader& shader);

private:
    using Square = std::array<int, 3>;  // x, z, layer

    /// All that a merged mesh depends on.
    struct State {
        bool operator==(const State&) const = default;

        Asset<Mesh> mesh;
        Matrix4 placement;
        Surface surface;
        int layer = 0;
    };

    struct Member {
        State state;
        std::optional<State> changed;  // merged at the next `Draw`, once what went out of use has been let go
        std::vector<Square> squares;
        bool taken = false;
    };

    /// A floor's scenery is the largest thing in memory: the parts are kept at their exact size, and only the driver
    /// holds them merged, while the square is in sight.
    struct Part {
        std::vector<ShadedVertex> vertices;
        std::vector<uint32_t> indices;
    };

    struct Chunk {
        std::map<int, Part> parts;  // by the renderer's id
        std::optional<Bounds> bounds;
        std::optional<gl::Geometry> geometry;  // none while the parts have changed, or long out of sight
        Vector3 eye;                           // the geometry holds the triangles that face it
        int unseen = 0;                        // views drawn without it since it was last in one
    };

    void Add(int id, Member& member);
    void Remove(int id, Member& member);
    void Upload(Chunk& chunk);
    /// Of all parts, numbered as in the merged vertices.
    void KeepChunkFacing(const Chunk& chunk);

    std::unordered_map<int, Member> m_members;
    std::map<Square, Chunk> m_chunks;
    std::vector<uint32_t> m_facing;
    std::vector<uint32_t> m_partFacing;
    std::vector<std::pair<float, const Chunk*>> m_inSight;  // by depth, for one `Draw`
};

}  // namespace render
