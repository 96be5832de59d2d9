/*
 * Fills the land around a planned level with square tiles. PlanBackdrop marks on a grid of
 * one-metre squares what a camera may see around the pieces and what the pieces cover, then lays
 * tiles from the largest size to the smallest, so that small ones fill the gaps. In the grid's
 * vectors, y stands for the world's z.
 */
#include "platform/levelgen/level_plan.h"

namespace {

// In metres from a piece: a camera in the south sees furthest to the north.
constexpr glm::ivec2 kReachBack{8, 9};
constexpr glm::ivec2 kReachOn{8, 16};

/// The land around a level, in squares of a metre.
class Land {
public:
    enum class Use : uint8_t { Unseen, Wanted, Taken };

    // Index gives the number of squares here, but it reads `m_first` and `m_end`, so these must be
    // declared before `m_uses`.
    Land(glm::ivec2 first, glm::ivec2 end) : m_first(first), m_end(end), m_uses(Index({first.x, end.y})) {}

    void Mark(glm::ivec2 first, glm::ivec2 end, Use use) {
        for (int z = first.y; z < end.y; ++z) std::fill_n(&m_uses[Index({first.x, z})], end.x - first.x, use);
    }

    // Only the tile's first square has to be wanted; the others may be unseen, but none may be
    // taken.
    bool Takes(glm::ivec2 first, int size) const {
        if (first.x + size > m_end.x || first.y + size > m_end.y || m_uses[Index(first)] != Use::Wanted) return false;
        for (int z = 0; z < size; ++z) {
            for (int x = 0; x < size; ++x) {
                if (m_uses[Index(first + glm::ivec2(x, z))] == Use::Taken) return false;
            }
        }
        return true;
    }

private:
    size_t Index(glm::ivec2 cell) const { return (cell.y - m_first.y) * (m_end.x - m_first.x) + cell.x - m_first.x; }

    glm::ivec2 m_first;
    glm::ivec2 m_end;
    std::vector<Use> m_uses;
};

glm::ivec2 Cell(Vector2 point) {
    return glm::round(point);
}

}  // namespace

std::vector<PlannedPiece> PlanBackdrop(const LevelFlow& flow, std::span<const PlannedPiece> pieces,
                                       RandomStream& random) {
    std::map<int, std::vector<Ref<LevelPiece>>, std::greater<>> tilesBySize;
    for (const std::string& address : flow.backdrop) {
        const Ref<LevelPiece> tile = LoadLevelPiece(address);
        // At least 1, because a tile that rounds to 0 would mark no squares as taken.
        tilesBySize[std::max(1, Cell(tile->footprint().size()).x)].push_back(tile);
    }
    if (tilesBySize.empty()) return {};

    glm::ivec2 first(0);
    glm::ivec2 end(0);
    for (const PlannedPiece& piece : pieces) {
        first = glm::min(first, Cell(piece.footprint.min) - kReachBack);
        end = glm::max(end, Cell(piece.footprint.max) + kReachOn);
    }
    // The margin gives room to a tile that starts on the last square. One piece from (0, 0) to
    // (10, 10) gives a land from (-8, -9) to (18, 26), which tiles of 4 extend to (22, 30).
    Land land(first, end + tilesBySize.begin()->first);
    for (const PlannedPiece& piece : pieces) {
        land.Mark(Cell(piece.footprint.min) - kReachBack, Cell(piece.footprint.max) + kReachOn, Land::Use::Wanted);
    }
    // Needs its own pass after the first, or a neighbour's reach would turn covered squares back
    // into wanted ones.
    for (const PlannedPiece& piece : pieces) {
        land.Mark(Cell(piece.footprint.min), Cell(piece.footprint.max), Land::Use::Taken);
    }

    std::vector<PlannedPiece> backdrop;
    for (const auto& [size, tiles] : tilesBySize) {
        for (glm::ivec2 cell = first; cell.y < end.y; ++cell.y) {
            for (cell.x = first.x; cell.x < end.x; ++cell.x) {
                if (!land.Takes(cell, size)) continue;
                land.Mark(cell, cell + size, Land::Use::Taken);
                const Ref<LevelPiece>& tile = tiles[random.Range(0, static_cast<int>(tiles.size()))];
                // Shifts the tile so that its footprint starts at the cell: for cell (5, 3) and a
                // footprint from (-2, -2), it stands at (7, 5).
                backdrop.push_back({tile, Vector2(cell) - tile->footprint().min, {cell, cell + size}, {}, false});
            }
        }
    }
    return backdrop;
}
