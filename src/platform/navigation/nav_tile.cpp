/*
 * Turns the triangles around one square into grids of walkable cells, one for each storey, and
 * turns those grids into Detour polygons. The costly rasterising happens once, in the constructor.
 * `Publish` can then run again with other holes, since it cuts them from a copy of the stored
 * areas. Failed steps throw from `Check`, and `Own` frees the Recast and Detour objects on the way
 * out.
 */
#include "platform/navigation/nav_tile.h"

#include <numeric>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

namespace {

constexpr float kCellHeight = 0.125f;
constexpr float kOutlineError = 1.0f;  // cells
constexpr float kHoleTolerance = 0.1f;
constexpr int kMostLayers = 32;

// Rounds up, so the ground keeps at least the agent's radius from walls: 0.4 / (1/6) = 2.4 becomes
// 3 cells.
int RadiusInCells(const NavBuildSettings& settings) {
    return static_cast<int>(std::ceil(settings.agentRadius / NavTile::kCellSize));
}

int BorderInCells(const NavBuildSettings& settings) {
    // The ground near a tile's edge is also eroded by walls beyond it, so the grid must reach past
    // the edge by the radius and a little more. A radius of 0.4 gives 3 + 3 = 6 cells.
    return RadiusInCells(settings) + 3;
}

int ClimbInCells(const NavBuildSettings& settings) {
    return static_cast<int>(std::round(settings.agentClimb / kCellHeight));
}

void Check(bool succeeded, std::string_view step) {
    if (!succeeded) throw std::runtime_error(fmt::format("the navigation bake could not {}", step));
}

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* resource, Free free) {
    return {resource, free};
}

}  // namespace

Rect NavHole::Footprint(float margin) const {
    const Vector2 across = glm::abs(right);
    // Projects the turned box onto the world's x and z axes. With half extents 2 and 1 turned by
    // 45 degrees, both axes get 0.707 * 2 + 0.707 * 1 = 2.12, before the radius and margin.
    const Vector2 reach = across * halfExtents.x + Vector2(across.y, across.x) * halfExtents.z + radius + margin;
    const Vector2 middle(center.x, center.z);
    return {middle - reach, middle + reach};
}

bool NavHole::Covers(const Vector3& ground, const NavBuildSettings& settings) const {
    // The hole matters where it meets the body of an agent standing on this ground. For an agent 2
    // high on ground at 0, a box from 2.5 to 3.5 passes overhead and cuts nothing.
    if (center.y + halfExtents.y < ground.y || center.y - halfExtents.y > ground.y + settings.agentHeight) return false;
    const Vector2 offset(ground.x - center.x, ground.z - center.z);
    // The offset along the hole's own two axes, the second being `right` turned by a quarter.
    const Vector2 local(glm::dot(offset, right), offset.y * right.x - offset.x * right.y);
    // Distance beyond the box, which is zero inside it. With half extents of zero across, as a
    // cylinder has, this is the distance from the axis. The agent's radius is added because the
    // bake's erosion knows nothing of holes.
    const Vector2 outside = glm::max(glm::abs(local) - Vector2(halfExtents.x, halfExtents.z), 0.0f);
    return glm::length(outside) <= radius + settings.agentRadius;
}

bool NavHole::Resembles(const NavHole& other) const {
    // Roughly how far the longer side's end moves when the box turns, so that a turn counts in the
    // same units as a shift.
    const float swing = glm::distance(right, other.right) * std::max(halfExtents.x, halfExtents.z);
    return glm::distance(center, other.center) + glm::distance(halfExtents, other.halfExtents) +
               std::abs(radius - other.radius) + swing <
           kHoleTolerance;
}

float NavTile::Margin(const NavBuildSettings& settings) {
    return BorderInCells(settings) * kCellSize;
}

NavTile::NavTile(int x, int z, std::span<const Vector3> corners, const NavBuildSettings& settings)
    : m_x(x), m_z(z), m_settings(settings) {
    if (corners.empty()) return;

    // Surfaces are rounded up to the next cell. Half a cell lower they go to the nearest, and a floor at 0 stays at 0.
    std::vector<Vector3> points(corners.begin(), corners.end());
    for (Vector3& point : points) point.y -= kCellHeight * 0.5f;
    const auto [lowest, highest] =
        std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    const float margin = Margin(settings);
    // Rounding the bottom to a whole number keeps the height steps of 0.125 aligned between tiles
    // whose lowest points differ. The extra unit below and above leaves the geometry inside the
    // grid.
    const Vector3 low(x * kSize - margin, std::floor(lowest->y) - 1.0f, z * kSize - margin);
    const Vector3 high((x + 1) * kSize + margin, highest->y + 1.0f, (z + 1) * kSize + margin);

    const int border = BorderInCells(settings);
    const int cells = kCells + 2 * border;
    const int climb = ClimbInCells(settings);
    const int headroom = static_cast<int>(std::ceil(settings.agentHeight / kCellHeight));
    const int pointCount = static_cast<int>(points.size());
    std::vector<int> indices(points.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Triangles start as not walkable, and the slope test marks the gentle ones. Steep ones are
    // still rasterised, so they stand as walls.
    std::vector<unsigned char> areas(points.size() / 3, RC_NULL_AREA);

    rcContext context(false);
    rcMarkWalkableTriangles(&context, settings.agentSlope, &points[0].x, pointCount, indices.data(), pointCount / 3,
                            areas.data());
    const auto solid = Own(rcAllocHeightfield(), &rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *solid, cells, cells, &low.x, &high.x, kCellSize, kCellHeight) &&
              rcRasterizeTriangles(&context, &points[0].x, areas.data(), pointCount / 3, *solid, climb),
          "rasterise the geometry");
    // This comes before the headroom filter, because it can make a low step walkable again and
    // would otherwise undo that filter's work.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);

    const auto open = Own(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
    const auto layers = Own(rcAllocHeightfieldLayerSet(), &rcFreeHeightfieldLayerSet);
    Check(rcBuildCompactHeightfield(&context, headroom, climb, *solid, *open) &&
              rcErodeWalkableArea(&context, RadiusInCells(settings), *open) &&
              rcBuildHeightfieldLayers(&context, *open, border, headroom, *layers),
          "find the walkable ground");

    // The layers come without the border, so each grid has exactly 48 * 48 = 2304 cells.
    constexpr int kCount = kCells * kCells;
    for (const rcHeightfieldLayer& layer : std::span(layers->layers, std::min(layers->nlayers, kMostLayers))) {
        const Bounds bounds{{x * kSize, layer.bmin[1], z * kSize}, {(x + 1) * kSize, layer.bmax[1], (z + 1) * kSize}};
        m_layers.push_back({bounds,
                            {layer.heights, layer.heights + kCount},
                            {layer.areas, layer.areas + kCount},
                            {layer.cons, layer.cons + kCount}});
    }
}

void NavTile::Publish(dtNavMesh& mesh, std::span<const NavHole> holes) const {
    // Clears every layer slot, not just as many as there are now, since the tile that stood here
    // before may have had more storeys.
    for (int layer = 0; layer < kMostLayers; ++layer) {
        if (const dtTileRef old = mesh.getTileRefAt(m_x, m_z, layer)) mesh.removeTile(old, nullptr, nullptr);
    }
    for (int layer = 0; layer < std::ssize(m_layers); ++layer) PublishLayer(mesh, layer, holes);
}

std::vector<unsigned char> NavTile::CutAreas(const Layer& layer, std::span<const NavHole> holes) const {
    std::vector<unsigned char> areas = layer.areas;
    const Vector2 origin(layer.bounds.min.x, layer.bounds.min.z);
    for (const NavHole& hole : holes) {
        const Rect footprint = hole.Footprint(m_settings.agentRadius);
        // Clamped to the tile. For a hole wholly outside, `first` ends up past `last` on some axis
        // and the loops do nothing.
        const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((footprint.min - origin) / kCellSize)), 0);
        const glm::ivec2 last = glm::min(glm::ivec2(glm::floor((footprint.max - origin) / kCellSize)), kCells - 1);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                const int cell = z * kCells + x;
                // The middle of the cell, at the height of its ground. Heights count in steps from
                // the bottom of the layer.
                const Vector3 ground =
                    layer.bounds.min +
                    Vector3((x + 0.5f) * kCellSize, layer.heights[cell] * kCellHeight, (z + 0.5f) * kCellSize);
                if (hole.Covers(ground, m_settings)) areas[cell] = DT_TILECACHE_NULL_AREA;
            }
        }
    }
    return areas;
}

void NavTile::PublishLayer(dtNavMesh& mesh, int index, std::span<const NavHole> holes) const {
    Layer layer = m_layers[index];
    layer.areas = CutAreas(layer, holes);
    std::vector<unsigned char> regions(layer.areas.size());
    dtTileCacheLayerHeader header{};
    header.width = kCells;
    header.height = kCells;
    // The grid only points at the header, the layer's vectors and `regions`, so these must outlive
    // its use below.
    dtTileCacheLayer grid{&header,       0, layer.heights.data(), layer.areas.data(), layer.connections.data(),
                          regions.data()};

    dtTileCacheAlloc memory;
    const auto outlines = Own(dtAllocTileCacheContourSet(&memory),
                              [&](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&memory, set); });
    const auto polygons = Own(dtAllocTileCachePolyMesh(&memory),
                              [&](dtTileCachePolyMesh* made) { dtFreeTileCachePolyMesh(&memory, made); });
    const int climb = ClimbInCells(m_settings);
    Check(dtStatusSucceed(dtBuildTileCacheRegions(&memory, grid, climb)), "divide the ground");
    // Holes can swallow a whole layer. Its slot then stays empty, as `Publish` has already removed
    // the old tile.
    if (grid.regCount == 0) return;
    Check(dtStatusSucceed(dtBuildTileCacheContours(&memory, grid, climb, kOutlineError, *outlines)) &&
              dtStatusSucceed(dtBuildTileCachePolyMesh(&memory, *outlines, *polygons)),
          "outline the ground");
    if (polygons->npolys == 0) return;
    // A default Detour filter passes only polygons with at least one flag set, so zero would make
    // them unreachable for queries.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams tile{};
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyAreas = polygons->areas;
    tile.polyFlags = polygons->flags;
    tile.polyCount = polygons->npolys;
    tile.nvp = DT_VERTS_PER_POLYGON;
    tile.walkableHeight = m_settings.agentHeight;
    tile.walkableRadius = m_settings.agentRadius;
    tile.walkableClimb = m_settings.agentClimb;
    tile.tileX = m_x;
    tile.tileY = m_z;
    // Storeys share the same x and z, and this index keeps them apart.
    tile.tileLayer = index;
    tile.cs = kCellSize;
    tile.ch = kCellHeight;
    std::copy_n(&layer.bounds.min.x, 3, tile.bmin);
    std::copy_n(&layer.bounds.max.x, 3, tile.bmax);

    unsigned char* bytes = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&tile, &bytes, &size), "make a tile");
    const bool added = dtStatusSucceed(mesh.addTile(bytes, size, DT_TILE_FREE_DATA, 0, nullptr));
    // With `DT_TILE_FREE_DATA` the mesh owns the bytes, but only once the tile is added. After a
    // failure they must be freed here, before `Check` throws.
    if (!added) dtFree(bytes);
    Check(added, "fit the level into one mesh");
}
