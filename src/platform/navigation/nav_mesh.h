#pragma once

#include <map>
#include <set>

#include <DetourNavMeshQuery.h>

#include "platform/navigation/nav_tile.h"

/// A point of a navigation mesh, with the polygon that holds it.
struct NavSpot {
    explicit operator bool() const { return polygon != 0; }

    dtPolyRef polygon = 0;
    Vector3 point;
};

/// The polygons that lead from one spot towards another.
struct NavRoute {
    std::vector<dtPolyRef> polygons;
    Vector3 end;
    bool complete = false;
};

/// The walkable ground of one agent type. Changes are noted, and the tiles that they touch are built by `Refresh`.
class NavMesh {
public:
    static constexpr int kLongestRoute = 1024;  // polygons

    explicit NavMesh(const NavBuildSettings& settings);

    const NavBuildSettings& settings() const { return m_settings; }

    /// `data` is in the world.
    void AddGround(int id, NavData data);
    void RemoveGround(int id);
    /// Notes that the hole has come or gone.
    void TouchHole(const NavHole& hole);
    void Refresh(std::span<const NavHole> holes);
    /// Differs after every change of the polygons.
    int revision() const { return m_revision; }

    NavSpot Nearest(const Vector3& point, float maxDistance) const;
    Vector3 MiddleOf(dtPolyRef polygon) const;
    /// Empty when the mesh has no ground near the goal.
    NavRoute Route(const NavSpot& from, const Vector3& goal) const;
    /// The shortest line through the polygons, from `from` to `to`.
    std::vector<Vector3> Straighten(const Vector3& from, const Vector3& to, std::span<const dtPolyRef> polygons) const;
    NavTriangulation Triangulate() const;

    dtNavMeshQuery* query() { return &m_query; }
    const dtQueryFilter* filter() const { return &m_filter; }

private:
    using TileKey = std::pair<int, int>;

    struct Ground {
        NavBuildSettings settings;
        std::map<TileKey, std::vector<Vector3>> cornersByTile;
    };

    NavTile BuildTile(TileKey key) const;

    NavBuildSettings m_settings;
    std::map<int, Ground> m_grounds;
    std::map<TileKey, NavTile> m_tiles;
    std::set<TileKey> m_toBuild;
    std::set<TileKey> m_toCut;
    int m_revision = 0;
    dtNavMesh m_mesh;
    dtNavMeshQuery m_query;
    dtQueryFilter m_filter;
};
