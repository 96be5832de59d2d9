/*
 * Turns a map drawn in characters into terrain, props, marks and doors. The constructor reads the
 * characters, settles which of them are props or marks, derives terrain and blocked cells from
 * that, and finds the doors last. m_symbols, m_terrain and m_blocked share one order, row by row
 * from the south-west, which Index and cells() must both keep to.
 */
#include "bake/levels/layout.h"

#include <sstream>

namespace bake {
namespace {

constexpr char kDoor = 'D';
const std::map<char, Terrain> kTerrains{{'-', Terrain::Outside}, {'#', Terrain::Wall}, {'~', Terrain::Pit},
                                        {'.', Terrain::Floor},   {',', Terrain::Soil}, {'=', Terrain::Inlay},
                                        {kDoor, Terrain::Floor}};
const std::map<char, std::string> kUsualProps{{'o', "small"}, {'O', "large"}, {'i', "light"}, {'I', "pillar"}};

// Keeps a document from giving a second meaning to a terrain's character, the door's included.
char SymbolOf(const Node::Entry& entry) {
    if (entry.first.size() != 1 || kTerrains.contains(entry.first[0])) {
        entry.second.Fail(fmt::format("'{}' must be one character that is not a terrain's", entry.first));
    }
    return entry.first[0];
}

}  // namespace

// m_blocked takes its length from m_terrain, which therefore has to stay declared before it.
Layout::Layout(int size)
    : m_size(size), m_terrain(static_cast<size_t>(size) * size, Terrain::Outside), m_blocked(m_terrain.size()) {}

Layout::Layout(const Node& document) : medallion(document.Get("medallion", 0.0f)) {
    document.AllowOnly({"map", "marks", "props", "medallion", "kits"});
    const Node& map = document.Require("map");
    ReadMap(map);

    std::map<char, Node> roles;
    for (const auto& [symbol, role] : kUsualProps) roles[symbol] = Node::Scalar(role, map.source());
    for (const Node::Entry& entry : document["props"].entries()) roles[SymbolOf(entry)] = entry.second;
    for (const Node::Entry& entry : document["marks"].entries()) {
        marks.push_back({entry.second, PatchesOf(SymbolOf(entry))});
        if (marks.back().patches.empty()) entry.second.Fail(fmt::format("the map has no '{}'", entry.first));
        // A mark's character is no longer a prop, not even a usual one: with 'i' as a mark, no
        // light is placed and the cell is not blocked.
        roles.erase(SymbolOf(entry));
    }
    // A capital O covers two cells each way; every other prop has one to itself.
    for (const auto& [symbol, role] : roles) {
        if (auto patches = PatchesOf(symbol, symbol == 'O' ? 2 : 1); !patches.empty()) props.push_back({role, patches});
    }

    for (const Cell& cell : cells()) {
        const char symbol = m_symbols[Index(cell)];
        m_blocked.push_back(roles.contains(symbol));
        if (kTerrains.contains(symbol)) {
            m_terrain.push_back(kTerrains.at(symbol));
        } else if (roles.contains(symbol) || document["marks"][std::string(1, symbol)]) {
            // A prop or mark stands on the ground of its western neighbour, which is already in
            // m_terrain because cells() runs from west to east. In the first column At gives
            // Outside, and the cell becomes Floor.
            const Terrain west = At(cell - Cell(1, 0));
            m_terrain.push_back(IsGround(west) ? west : Terrain::Floor);
        } else {
            map.Fail(fmt::format("row {} of the map has the unknown character '{}'", m_size.y - cell.y, symbol));
        }
    }
    FindDoors(map);
}

void Layout::ReadMap(const Node& map) {
    std::istringstream lines(map.text());
    for (std::string row; std::getline(lines, row);) {
        if (m_size.y++ == 0) m_size.x = static_cast<int>(row.size());
        if (std::ssize(row) != m_size.x) {
            map.Fail(
                fmt::format("row {} of the map has {} characters, the first has {}", m_size.y, row.size(), m_size.x));
        }
        // The text runs from north to south but rows count from the south, so each line goes in
        // front of the earlier ones.
        m_symbols.insert(0, row);
    }
    if (m_symbols.empty()) map.Fail("the map is empty");
}

void Layout::FindDoors(const Node& map) {
    std::map<Side, int> counts;
    for (const Patch& patch : PatchesOf(kDoor)) {
        const Cell end = patch.first + patch.size;
        std::optional<Side> side;
        // A doorway is one cell deep and touches the edge. A single cell in a corner counts as
        // south or north, since these are tested first.
        if (patch.size.y == 1 && (patch.first.y == 0 || end.y == m_size.y)) {
            side = patch.first.y == 0 ? Side::South : Side::North;
        } else if (patch.size.x == 1 && (patch.first.x == 0 || end.x == m_size.x)) {
            side = patch.first.x == 0 ? Side::West : Side::East;
        } else {
            map.Fail(fmt::format("the doorway in row {} does not lie along an edge of the map", m_size.y - end.y + 1));
        }
        // The first door of a side bears the side's name alone, the second has a 2 after it.
        const int number = ++counts[*side];
        doors.push_back({patch, *side, number == 1 ? EnumName(*side) : fmt::format("{}{}", EnumName(*side), number)});
    }
}

Terrain Layout::At(Cell cell) const {
    return Contains(cell) ? m_terrain[Index(cell)] : Terrain::Outside;
}

std::vector<Cell> Layout::cells() const {
    std::vector<Cell> all;
    for (int y = 0; y < m_size.y; ++y) {
        for (int x = 0; x < m_size.x; ++x) all.emplace_back(x, y);
    }
    return all;
}

std::vector<Patch> Layout::PatchesOf(char symbol, int longestSide) const {
    return Patches([&](Cell cell) { return m_symbols[Index(cell)] == symbol; }, longestSide);
}

std::vector<Patch> Layout::Patches(const std::function<bool(Cell)>& test, int longestSide) const {
    // The index of the row just past the last equals the number of cells.
    std::vector<bool> covered(Index({0, m_size.y}));
    const auto rowIsFree = [&](Cell first, int length) {
        for (Cell cell = first; cell.x < first.x + length; ++cell.x) {
            // Contains must come first, as the test that PatchesOf passes indexes m_symbols
            // without a check of its own.
            if (!Contains(cell) || covered[Index(cell)] || !test(cell)) return false;
        }
        return true;
    };

    std::vector<Patch> patches;
    for (const Cell& first : cells()) {
        if (!rowIsFree(first, 1)) continue;
        // A patch grows east as far as it can, and only then north by whole rows. With a longest
        // side of 4, five by two cells become one patch of 4x2 and one of 1x2.
        Cell size(1);
        while (size.x < longestSide && rowIsFree(first + Cell(size.x, 0), 1)) ++size.x;
        while (size.y < longestSide && rowIsFree(first + Cell(0, size.y), size.x)) ++size.y;
        for (int y = 0; y < size.y; ++y) std::fill_n(covered.begin() + Index(first + Cell(0, y)), size.x, true);
        patches.push_back({first, size});
    }
    return patches;
}

}  // namespace bake
