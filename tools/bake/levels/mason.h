#pragma once

#include "bake/levels/kit.h"
#include "bake/levels/layout.h"
#include "bake/models/mesh_builder.h"
#include "platform/core/random.h"

namespace bake {

/// A convex polygon in x and z, clockwise seen from above.
using Outline = std::vector<Vector2>;

Outline OutlineOf(Vector2 min, Vector2 max);
Vector2 MiddleOf(const Outline& outline);
/// The part that lies behind the line through `point`, seen along `normal`. Empty when nothing does.
Outline Clipped(const Outline& outline, Vector2 point, Vector2 normal);
/// With each corner moved towards the middle.
Outline Shrunk(const Outline& outline, float distance);

inline Vector3 AtHeight(Vector2 point, float y) {
    return {point.x, y, point.y};
}

inline Color Shaded(const Color& color, float brightness) {
    return color * Color{brightness, brightness, brightness};
}

/// Builds the meshes of one layout in one kit. Each of the public operations yields a mesh of its own.
class Mason {
public:
    static constexpr float kSoilHeight = -0.045f;

    Mason(const Layout& layout, const Kit& kit, uint64_t seed);

    /// The soil under the walkable cells and nothing else: the navigation mesh is baked from it.
    Mesh Ground();
    /// Paving, walls, pits and the land outside.
    Mesh Scenery();
    /// The wall that fills an unused doorway.
    Mesh Plug(const Layout::Door& door);
    /// Bars across every doorway.
    Mesh Gates();

private:
    // mason.cpp
    bool Chance(float probability) { return m_random.Value() < probability; }
    /// Patches some metres across, in [0, 1].
    float Mottle(Vector2 point, float frequency) const;
    float Openness(Vector2 point) const;
    void AddOnFloor(const Shape& shape, const Color& color);
    void AddUpright(const Shape& shape, const Color& color, float glow = 0.0f);
    Outline Weathered(const Outline& outline, float chipping);
    static Shape Stone(const Outline& outline, float bottom, float top, float bevel);

    // floors.cpp
    Vector3 SoilCorner(Cell corner) const;
    void AddSoil(Cell cell);
    void AddPit(Cell cell);
    void Pave(Terrain terrain, const Paving& paving);
    void LaySlabs(Terrain terrain, const Paving& paving);
    void LayCobbles(Terrain terrain, const Paving& paving);
    void LayPlanks(Terrain terrain, const Paving& paving);
    void LayMedallion();
    void Lay(Outline outline, const Paving& paving);
    void AddFlagstone(const Outline& outline, const Color& color, float cracks);

    // walls.cpp
    float WallHeight(Cell cell) const;
    void ChoosePosts();
    void AddWall(Cell cell, float height, bool runsEast);
    void AddBlocks(Cell cell, float height, bool runsEast);
    void AddRock(Vector2 middle, float radius, float height);
    void AddPost(Cell cell, float height);
    void AddBars(Vector2 middle, bool runsEast, float bottom, float top, const Color& tips, float glow);

    const Layout& m_layout;
    const Kit& m_kit;
    RandomStream m_random;
    Vector2 m_mottleOrigin;
    std::vector<Cell> m_posts;
    MeshBuilder m_mesh;
};

}  // namespace bake
