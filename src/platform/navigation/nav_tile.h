#pragma once

#include <span>
#include <vector>

#include "platform/navigation/navigation.h"

class dtNavMesh;

/// The outline of an obstacle: an upright box, turned about the vertical and rounded by `radius`.
struct NavHole {
    /// Seen from above, padded by `margin`.
    Rect Footprint(float margin) const;
    bool Covers(const Vector3& ground, const NavBuildSettings& settings) const;
    /// Whether the difference is too small to be worth cutting again.
    bool Resembles(const NavHole& other) const;

    Vector3 center;
    Vector3 halfExtents;
    Vector2 right{1.0f, 0.0f};
    float radius = 0.0f;
};

/// One square of a navigation mesh. It keeps its ground as a grid of heights, from which the polygons are made again
/// whenever an obstacle comes or goes.
class NavTile {
public:
    static constexpr int kCells = 48;
    static constexpr float kCellSize = 1.0f / 6.0f;
    static constexpr float kSize = kCells * kCellSize;

    /// How far beyond its edge a tile needs to see the geometry.
    static float Margin(const NavBuildSettings& settings);

    /// `corners` holds three points a triangle.
    NavTile(int x, int z, std::span<const Vector3> corners, const NavBuildSettings& settings);

    /// Replaces the tile's polygons in the mesh.
    void Publish(dtNavMesh& mesh, std::span<const NavHole> holes) const;

private:
    /// One storey of ground.
    struct Layer {
        Bounds bounds;
        std::vector<unsigned char> heights;
        std::vector<unsigned char> areas;
        std::vector<unsigned char> connections;
    };

    std::vector<unsigned char> CutAreas(const Layer& layer, std::span<const NavHole> holes) const;
    void PublishLayer(dtNavMesh& mesh, int index, std::span<const NavHole> holes) const;

    int m_x;
    int m_z;
    NavBuildSettings m_settings;
    std::vector<Layer> m_layers;
};
