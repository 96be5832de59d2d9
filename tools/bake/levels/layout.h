#pragma once

#include <functional>

#include "platform/core/codec.h"
#include "platform/levelgen/level_piece.h"

namespace bake {

/// A square metre of a layout: x to the east, y to the north.
using Cell = glm::ivec2;

/// A rectangle of cells.
struct Patch {
    Cell first;
    Cell size;
};

enum class Terrain { Outside, Wall, Pit, Floor, Soil, Inlay };

inline bool IsGround(Terrain terrain) {
    return terrain == Terrain::Floor || terrain == Terrain::Soil || terrain == Terrain::Inlay;
}

/// A piece as its character map draws it, in no chapter's look yet. Its origin is the middle of the map.
class Layout {
public:
    struct Door {
        Patch patch;
        Side side;
        std::string name;
    };

    /// A prop's role or a marker's name, with the places that the map gives it.
    struct Placed {
        Node name;
        std::vector<Patch> patches;
    };

    /// Throws a `ContentError`.
    explicit Layout(const Node& document);
    /// A square of open land.
    explicit Layout(int size);

    Cell size() const { return m_size; }
    /// `Outside` beyond the map.
    Terrain At(Cell cell) const;
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < m_size.x && cell.y < m_size.y; }
    bool HoldsProp(Cell cell) const { return Contains(cell) && m_blocked[Index(cell)]; }
    bool IsWalkable(Cell cell) const { return IsGround(At(cell)) && !HoldsProp(cell); }
    /// From the south-west, row by row.
    std::vector<Cell> cells() const;

    /// The cell's south-west corner in the piece's x and z.
    Vector2 Corner(Cell cell) const { return cell - m_size / 2; }
    Vector2 Middle(const Patch& patch) const { return Corner(patch.first) + Vector2(patch.size) * 0.5f; }
    Cell CellAt(Vector2 point) const { return Cell(glm::floor(point)) + m_size / 2; }
    /// Covers the cells that pass the test with few rectangles.
    std::vector<Patch> Patches(const std::function<bool(Cell)>& test, int longestSide = 1000) const;

    std::vector<Door> doors;
    std::vector<Placed> props;
    std::vector<Placed> marks;
    float medallion = 0.0f;  // the radius of a round inlay at the origin

private:
    size_t Index(Cell cell) const { return static_cast<size_t>(cell.y) * m_size.x + cell.x; }
    void ReadMap(const Node& map);
    std::vector<Patch> PatchesOf(char symbol, int longestSide = 1000) const;
    void FindDoors(const Node& map);

    Cell m_size;
    std::string m_symbols;
    std::vector<Terrain> m_terrain;
    std::vector<bool> m_blocked;
};

}  // namespace bake
