/*
 * Keeps a tiled Detour mesh up to date and answers questions about it. Changes to grounds and
 * holes only mark tiles in `m_toBuild` and `m_toCut`; queries do not see them until `Refresh` has
 * built and published those tiles. `Nearest` finds the polygon under a point, `Route` leads from
 * such a spot to a goal as a chain of polygons, and `Straighten` turns the chain into corners to
 * walk by.
 */
#include "platform/navigation/nav_mesh.h"

namespace {

// A 32-bit `dtPolyRef` has to hold tile, polygon and salt. 2048 tiles take 11 bits and 1024
// polygons take 10, which leaves 11 for the salt; Detour refuses to start with fewer than 10.
constexpr int kMostTiles = 2048;
constexpr int kMostPolygonsInTile = 1024;
constexpr int kSearchNodes = 4096;
constexpr int kMostCorners = 128;
constexpr float kGoalReach = 16.0f;  // how far off the mesh a goal may lie
constexpr float kSameStorey = 0.25f;
constexpr float kFirstLook = 1.0f;
constexpr float kWidening = 4.0f;

Vector3 PointAt(const float* coordinates, int index) {
    const float* point = coordinates + 3 * static_cast<ptrdiff_t>(index);
    return {point[0], point[1], point[2]};
}

template <class F>
void ForEachTile(const Rect& area, F&& visit) {
    // Rounds down and not towards zero, so that tiles left of the origin get negative numbers. An
    // area from -0.5 to 1.5 tile sizes covers tiles -1, 0 and 1.
    const glm::ivec2 first(glm::floor(area.min / NavTile::kSize));
    const glm::ivec2 last(glm::floor(area.max / NavTile::kSize));
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) visit(std::pair(x, z));
    }
}

}  // namespace

NavMesh::NavMesh(const NavBuildSettings& settings) : m_settings(settings) {
    const dtNavMeshParams layout{{}, NavTile::kSize, NavTile::kSize, kMostTiles, kMostPolygonsInTile};
    // The query keeps a pointer to `m_mesh`, so the mesh is set up first and must stay at its
    // address.
    if (dtStatusFailed(m_mesh.init(&layout)) || dtStatusFailed(m_query.init(&m_mesh, kSearchNodes))) {
        throw std::runtime_error("the navigation mesh could not be set up");
    }
}

void NavMesh::AddGround(int id, NavData data) {
    Ground& ground = m_grounds[id];
    ground.settings = data.settings;
    const float margin = NavTile::Margin(data.settings);
    for (size_t i = 0; i + 2 < data.corners.size(); i += 3) {
        const std::span<const Vector3> triangle(&data.corners[i], 3);
        // The margin also hands a triangle to tiles that it only comes near, so one triangle may
        // be listed under several keys.
        const Vector3 low = glm::min(triangle[0], glm::min(triangle[1], triangle[2])) - margin;
        const Vector3 high = glm::max(triangle[0], glm::max(triangle[1], triangle[2])) + margin;
        ForEachTile({{low.x, low.z}, {high.x, high.z}}, [&](TileKey key) {
            std::vector<Vector3>& corners = ground.cornersByTile[key];
            corners.insert(corners.end(), triangle.begin(), triangle.end());
        });
    }
    for (const auto& [key, corners] : ground.cornersByTile) m_toBuild.insert(key);
}

void NavMesh::RemoveGround(int id) {
    // Marked before the erase, since the keys live in the ground. A tile that no other ground
    // covers is rebuilt from no corners, not dropped.
    for (const auto& [key, corners] : m_grounds.at(id).cornersByTile) m_toBuild.insert(key);
    m_grounds.erase(id);
}

void NavMesh::TouchHole(const NavHole& hole) {
    for (const auto& [id, ground] : m_grounds) {
        // The footprint depends on the agent radius, which may differ from ground to ground, so
        // the tiles for each are marked. `Refresh` passes over those that do not exist.
        ForEachTile(hole.Footprint(ground.settings.agentRadius), [&](TileKey key) { m_toCut.insert(key); });
    }
}

// Where grounds with different settings share a tile, the oldest one's hold.
NavTile NavMesh::BuildTile(TileKey key) const {
    std::vector<Vector3> corners;
    NavBuildSettings settings = m_settings;
    for (const auto& [id, ground] : m_grounds) {
        const auto found = ground.cornersByTile.find(key);
        if (found == ground.cornersByTile.end()) continue;
        // An entry in `cornersByTile` holds at least one triangle, so `corners` is empty only
        // until the first ground with this tile is found.
        if (corners.empty()) settings = ground.settings;
        corners.insert(corners.end(), found->second.begin(), found->second.end());
    }
    return NavTile(key.first, key.second, corners, settings);
}

void NavMesh::Refresh(std::span<const NavHole> holes) {
    if (m_toBuild.empty() && m_toCut.empty()) return;
    ++m_revision;
    // Building comes first because it adds to `m_toCut`: a new tile is not in the mesh until it is
    // published, and one that is in both sets is published just once. A tile that is only cut is
    // not built again.
    for (const TileKey& key : std::exchange(m_toBuild, {})) {
        m_tiles.insert_or_assign(key, BuildTile(key));
        m_toCut.insert(key);
    }
    for (const TileKey& key : std::exchange(m_toCut, {})) {
        if (const auto tile = m_tiles.find(key); tile != m_tiles.end()) tile->second.Publish(m_mesh, holes);
    }
}

NavSpot NavMesh::Nearest(const Vector3& point, float maxDistance) const {
    // Most points lie on the mesh or right beside it, so the search begins small.
    for (float reach = std::min(kFirstLook, maxDistance);; reach = std::min(reach * kWidening, maxDistance)) {
        const Vector3 box(reach);
        NavSpot spot;
        m_query.findNearestPoly(&point.x, &box.x, &m_filter, &spot.polygon, &spot.point.x);
        // The query searches a box, whose corners lie 1.73 times as far out as `reach`. A hit out
        // there may not be the nearest point, so it is left to a wider search.
        if (spot && glm::distance(spot.point, point) <= reach) return spot;
        // The negated form also ends the loop when `maxDistance` is not a number.
        if (!(reach < maxDistance)) return {};
    }
}

Vector3 NavMesh::MiddleOf(dtPolyRef polygon) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* outline = nullptr;
    // This call does not check the reference, so it must belong to a tile that is still in the
    // mesh.
    m_mesh.getTileAndPolyByRefUnsafe(polygon, &tile, &outline);
    Vector3 sum;
    for (const int corner : std::span(outline->verts, outline->vertCount)) sum += PointAt(tile->verts, corner);
    return sum / static_cast<float>(outline->vertCount);
}

NavRoute NavMesh::Route(const NavSpot& from, const Vector3& goal) const {
    const NavSpot to = Nearest(goal, kGoalReach);
    if (!to) return {};

    std::array<dtPolyRef, kLongestRoute> polygons;
    int count = 0;
    // In a fight the goal is nearly always in plain sight, which is far cheaper to find out than a path.
    float blockedAt = 0.0f;
    m_query.raycast(from.polygon, &from.point.x, &to.point.x, &m_filter, &blockedAt, nullptr, polygons.data(), &count,
                    kLongestRoute);
    // Detour sets the hit to `FLT_MAX` when the ray runs through to its end; 0.5 would mean a wall
    // halfway.
    if (blockedAt > 1.0f && count > 0) {
        Vector3 reached;
        m_query.closestPointOnPoly(polygons[count - 1], &to.point.x, &reached.x, nullptr);
        // The ray heeds only x and z and may end above or below the goal. Comparing the point on
        // its last polygon with the goal tells the storeys apart.
        if (glm::distance(reached, to.point) < kSameStorey) {
            return {{polygons.begin(), polygons.begin() + count}, to.point, true};
        }
    }
    m_query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &m_filter, polygons.data(), &count,
                     kLongestRoute - 1);
    if (count == 0) return {};

    // `findPath` leads to the closest polygon it found when the goal is out of reach, so the last
    // polygon shows whether the route is complete.
    NavRoute route{{polygons.begin(), polygons.begin() + count}, to.point, polygons[count - 1] == to.polygon};
    if (!route.complete) m_query.closestPointOnPoly(route.polygons.back(), &to.point.x, &route.end.x, nullptr);
    return route;
}

std::vector<Vector3> NavMesh::Straighten(const Vector3& from, const Vector3& to,
                                         std::span<const dtPolyRef> polygons) const {
    std::array<float, size_t{3} * kMostCorners> line;
    int count = 0;
    // The line begins with the start itself, and one with more than `kMostCorners` corners is cut
    // off there.
    m_query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), line.data(), nullptr,
                             nullptr, &count, kMostCorners);
    std::vector<Vector3> corners;
    corners.reserve(count);
    for (int i = 0; i < count; ++i) corners.push_back(PointAt(line.data(), i));
    return corners;
}

NavTriangulation NavMesh::Triangulate() const {
    NavTriangulation result;
    for (int index = 0; index < m_mesh.getMaxTiles(); ++index) {
        const dtMeshTile& tile = *m_mesh.getTile(index);
        // A slot without a header holds no tile.
        if (!tile.header) continue;
        const auto base = static_cast<uint32_t>(result.vertices.size());
        for (int v = 0; v < tile.header->vertCount; ++v) result.vertices.push_back(PointAt(tile.verts, v));
        for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
            for (int corner = 2; corner < polygon.vertCount; ++corner) {
                // Polygons are convex, so a fan from the first corner fills them: five corners
                // give (0, 1, 2), (0, 2, 3) and (0, 3, 4). The vertex numbers count from the
                // tile's own first vertex, hence `base`.
                for (const int pick : {0, corner - 1, corner}) result.indices.push_back(base + polygon.verts[pick]);
            }
        }
    }
    return result;
}
