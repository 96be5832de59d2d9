/*
 * Builds what lies flat or goes down: soil, pits and the paving on top. Pave picks a pattern, the
 * pattern cuts the terrain into convex clockwise outlines, Lay thins and tints them, and
 * AddFlagstone turns them into geometry. The medallion goes straight to AddFlagstone, since Lay
 * keeps stones out of its circle. Random choices come from the one m_random stream, so a draw
 * added or moved changes what is built after it. Whatever neighbours must agree on is derived from
 * the position instead.
 */
#include "bake/levels/mason.h"

namespace bake {
namespace {

constexpr float kJoint = 0.025f;  // half the gap between two stones
constexpr float kBevel = 0.05f;
constexpr float kSmallestStone = 0.05f;  // square metres
constexpr float kPitDepth = 2.2f;
constexpr float kCobbleSpacing = 0.95f;
constexpr float kMedallionRing = 0.7f;

// The shoelace formula, signed so that a clockwise outline is positive: a unit square from
// OutlineOf gives 1. An empty outline gives 0, which the size checks rely on.
float AreaOf(const Outline& outline) {
    float twice = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2& next = outline[(i + 1) % outline.size()];
        twice += next.x * outline[i].y - outline[i].x * next.y;
    }
    return twice * 0.5f;
}

// Turns count clockwise from north: 0 is (0, 1), a quarter is (1, 0). Rising values thus list
// corners in the order that outlines need.
Vector2 Towards(float turns) {
    return {std::sin(turns * 2.0f * math::kPi), std::cos(turns * 2.0f * math::kPi)};
}

}  // namespace

// Corners on a border between kinds of ground stay put, so that pieces meet and the walkable edge is straight.
Vector3 Mason::SoilCorner(Cell corner) const {
    const Vector3 place = AtHeight(m_layout.Corner(corner), kSoilHeight);
    const bool walkable = m_layout.IsWalkable(corner);
    // These are the four cells that meet at the corner. One of another kind, or beyond the map, is
    // enough to keep it in place.
    for (const Cell& cell : {corner, corner - Cell(1, 0), corner - Cell(0, 1), corner - 1}) {
        const bool alike = walkable ? m_layout.IsWalkable(cell) : m_layout.At(cell) == Terrain::Outside;
        if (!alike || !m_layout.Contains(cell)) return place;
    }
    // Up to four cells ask for the same corner, so its shift may depend only on the position and
    // the piece's origin. A draw from m_random would tear the surface open.
    const Vector3 key = place + AtHeight(m_mottleOrigin, 0.0f);
    // Walkable soil shifts sideways only and stays level.
    const float rise = walkable ? 0.0f : 0.1f + 0.16f * Scatter(key, 3);
    return place + Vector3(0.3f * Scatter(key, 1), rise, 0.3f * Scatter(key, 2));
}

void Mason::AddSoil(Cell cell) {
    const std::array corners{SoilCorner(cell), SoilCorner(cell + Cell(0, 1)), SoilCorner(cell + 1),
                             SoilCorner(cell + Cell(1, 0))};
    // The shorter diagonal is the one that lies inside a dented square.
    const int first = glm::distance(corners[0], corners[2]) <= glm::distance(corners[1], corners[3]) ? 0 : 1;
    // The triangles start at opposite ends of the chosen diagonal: 0-1-2 and 2-3-0, or 1-2-3 and
    // 3-0-1. Both stay clockwise.
    for (const int apex : {first, first + 2}) {
        const Facet facet{corners[apex], corners[(apex + 1) % 4], corners[(apex + 2) % 4]};
        const Vector3 middle = (facet[0] + facet[1] + facet[2]) / 3.0f;
        if (IsGround(m_layout.At(cell))) {
            const float tone = Mottle({middle.z, middle.x}, 0.33f) + m_random.Range(-0.1f, 0.1f);
            AddOnFloor({facet}, m_kit.soil.Evaluate(tone));
        } else {
            // Patches and shadows would show where the land of one piece ends and that of the next begins.
            m_mesh.Add({facet}, Matrix4(), {.colors = {m_kit.land.Evaluate(m_random.Value())}});
        }
    }
}

void Mason::AddPit(Cell cell) {
    const Outline square = OutlineOf(m_layout.Corner(cell), m_layout.Corner(cell + 1));
    // The bottom glows unevenly, under floes of dark crust.
    m_mesh.Add(Stone(square, -kPitDepth, -kPitDepth, 0.0f), Matrix4(), {.shade = 0.0f, .glow = 1.0f},
               [this](Mesh::Vertex& vertex, size_t, const Vector3& at) {
                   const Color color = Shaded(m_kit.abyss, 0.55f + 0.45f * Scatter(at));
                   for (int channel = 0; channel < 3; ++channel) vertex.color[channel] *= color.vector()[channel];
               });
    if (Chance(0.55f)) {
        const Vector2 middle = MiddleOf(square) + m_random.InsideUnitCircle() * 0.2f;
        const float turn = m_random.Value();
        Outline floe;
        for (int i = 0; i < 5; ++i) floe.push_back(middle + Towards(turn + i / 5.0f) * m_random.Range(0.24f, 0.36f));
        AddUpright(Stone(floe, -kPitDepth, 0.15f - kPitDepth, 0.1f), m_kit.walls.colors.Evaluate(1.0f));
    }

    // The order is that of the square's edges, as OutlineOf starts in the south-west and goes
    // clockwise by way of the north-west. `side` indexes both.
    constexpr std::array<Cell, 4> kNeighbours{Cell(-1, 0), Cell(0, 1), Cell(1, 0), Cell(0, -1)};
    for (size_t side = 0; side < 4; ++side) {
        if (m_layout.At(cell + kNeighbours[side]) == Terrain::Pit) continue;
        // The edge is taken against the outline's direction, so that the face looks into the pit.
        const Vector2& from = square[(side + 1) % 4];
        const Vector2& to = square[side];
        const Facet face{AtHeight(from, -kPitDepth), AtHeight(to, -kPitDepth), AtHeight(to, kSoilHeight),
                         AtHeight(from, kSoilHeight)};
        // The edge's middle is pushed into the pit, and four triangles run from the face's edges
        // to that point.
        const Vector3 bulge = AtHeight((from + to) * 0.5f - Vector2(kNeighbours[side]) * m_random.Range(0.15f, 0.45f),
                                       -m_random.Range(0.4f, 1.4f));
        Shape rock;
        for (size_t i = 0; i < 4; ++i) rock.push_back({face[i], face[(i + 1) % 4], bulge});
        AddUpright(rock, Shaded(m_kit.walls.colors.Evaluate(m_random.Value()), 1.4f));
        // A kerb of loose rock breaks the straight edge.
        if (m_layout.At(cell + kNeighbours[side]) == Terrain::Wall) continue;
        for (const float along : {0.25f, 0.75f}) {
            const Vector2 spot = math::Lerp(from, to, along) + m_random.InsideUnitCircle() * 0.1f;
            const float radius = m_random.Range(0.2f, 0.33f);
            if (Chance(0.75f)) AddRock(spot, radius, radius * 0.9f);
        }
    }
}

void Mason::Pave(Terrain terrain, const Paving& paving) {
    switch (paving.pattern) {
        case Paving::Pattern::Slabs: return LaySlabs(terrain, paving);
        case Paving::Pattern::Cobbles: return LayCobbles(terrain, paving);
        case Paving::Pattern::Planks: return LayPlanks(terrain, paving);
    }
}

void Mason::LaySlabs(Terrain terrain, const Paving& paving) {
    // In half metres. A size that does not fit makes way for the next in the list.
    constexpr std::array<Cell, 9> kSizes{Cell(3, 3), Cell(3, 2), Cell(2, 3), Cell(3, 2), Cell(2, 2),
                                         Cell(2, 2), Cell(2, 1), Cell(1, 2), Cell(1, 1)};
    const Cell halves = m_layout.size() * 2;
    std::vector<bool> laid(static_cast<size_t>(halves.x) * halves.y);
    const auto fits = [&](Cell first, Cell size) {
        for (int i = 0; i < size.x * size.y; ++i) {
            const Cell half = first + Cell(i % size.x, i / size.x);
            // The terrain has to be tested first: At answers Outside beyond the map, which keeps
            // `laid` from being read out of range.
            if (m_layout.At(half / 2) != terrain || laid[half.y * halves.x + half.x]) return false;
        }
        return true;
    };
    for (int index = 0; index < std::ssize(laid); ++index) {
        const Cell first(index % halves.x, index / halves.x);
        if (!fits(first, Cell(1))) continue;
        // The search starts at a random size and goes on to the later ones. It cannot run off the
        // end, as the last is the single half that was just found free. From the fifth entry it
        // tries 2x2 twice, then 2x1, 1x2 and 1x1.
        const Cell size = *std::find_if(kSizes.begin() + m_random.Range(0, 7), kSizes.end(),
                                        [&](Cell candidate) { return fits(first, candidate); });
        for (int y = 0; y < size.y; ++y)
            std::fill_n(laid.begin() + index + static_cast<ptrdiff_t>(y) * halves.x, size.x, true);
        const Vector2 corner = m_layout.Corner({}) + Vector2(first) * 0.5f;
        Lay(Weathered(OutlineOf(corner, corner + Vector2(size) * 0.5f), 0.3f), paving);
    }
}

// Each stone is the ground that lies nearer to its own seed point than to any other.
void Mason::LayCobbles(Terrain terrain, const Paving& paving) {
    // The same index gives the same point whichever stone asks, so neighbours agree on the border
    // between them. Odd rows are shifted by half a spacing.
    const auto seed = [&](Cell index) {
        const Vector3 key = AtHeight(Vector2(index) + m_mottleOrigin, 0.0f);
        const Vector2 stray(0.42f * Scatter(key, 4) + 0.5f * (index.y & 1), 0.42f * Scatter(key, 5));
        return m_layout.Corner({}) + (Vector2(index) + stray) * kCobbleSpacing;
    };
    // Ten metres give 10 + 2 = 12 seeds, the last at about 10.45 m, so that the far edges are
    // covered too.
    const Cell count = Cell(Vector2(m_layout.size()) / kCobbleSpacing) + 2;
    for (int i = 0; i < count.x * count.y; ++i) {
        const Cell index(i % count.x, i / count.x);
        const Vector2 point = seed(index);
        // A square of 4 m loses what lies beyond the midline to each of the 24 seeds around it.
        // The stone's own seed, at n = 12, is skipped, as it gives no direction to cut in.
        Outline outline = OutlineOf(point - 2.0f, point + 2.0f);
        for (int n = 0; n < 25; ++n) {
            const Vector2 other = seed(index + Cell(n % 5, n / 5) - 2);
            if (other != point) outline = Clipped(outline, (point + other) * 0.5f, other - point);
        }
        // The middle decides which terrain owns the stone. Empty outlines must be sorted out
        // first, because MiddleOf divides by the number of corners.
        if (outline.empty() || m_layout.At(m_layout.CellAt(MiddleOf(outline))) != terrain) continue;
        // One that reaches into a pit, other paving or the next piece is made smaller, which leaves no straight seam.
        const auto strays = [&](Vector2 corner) {
            const Terrain under = m_layout.At(m_layout.CellAt(corner));
            return under != terrain && under != Terrain::Wall && under != Terrain::Soil;
        };
        // The first inset that keeps every corner clear wins. If 0.24 is still too little, the
        // place stays bare.
        for (const float inset : {kJoint * 0.5f, 0.12f, 0.24f}) {
            const Outline inner = Shrunk(outline, inset);
            if (std::ranges::any_of(inner, strays)) continue;
            Lay(inner, paving);
            break;
        }
    }
}

void Mason::LayPlanks(Terrain terrain, const Paving& paving) {
    constexpr int kInMetre = 2;
    // Planks run east to west, half a metre wide and at most 4 m long. A patch of 4 by 2 cells
    // gets four of them, each up to 0.2 m short at either end.
    for (const Patch& patch : m_layout.Patches([&](Cell cell) { return m_layout.At(cell) == terrain; }, 4)) {
        for (int row = 0; row < patch.size.y * kInMetre; ++row) {
            const Vector2 corner = m_layout.Corner(patch.first) + Vector2(0.0f, row) / float{kInMetre};
            const Vector2 west(m_random.Range(0.0f, 0.2f), 0.0f);
            const Vector2 east(patch.size.x - m_random.Range(0.0f, 0.2f), 1.0f / kInMetre);
            Lay(Weathered(OutlineOf(corner + west, corner + east), 0.15f), paving);
        }
    }
}

void Mason::LayMedallion() {
    // The width is fitted so that whole rings fill the radius: 3 m gives 4 rings of 0.75 m. Even a
    // tiny medallion has a heart and one ring.
    const int rings = std::max(2, static_cast<int>(m_layout.medallion / kMedallionRing));
    const float width = m_layout.medallion / rings;
    Outline heart;
    for (int i = 0; i < 8; ++i) heart.push_back(Towards(i / 8.0f) * width);
    AddFlagstone(heart, m_kit.inlay.colors.Evaluate(1.0f), 0.0f);

    for (int ring = 1; ring < rings; ++ring) {
        // Counting from the outside makes the outermost ring inlay, however many rings there are.
        const Paving& paving = (rings - ring) % 2 == 1 ? m_kit.inlay : m_kit.floor;
        // The counts run 8, 16, 20, 24, so the first ring matches the eight sides of the heart.
        const int stones = 4 + 4 * ring + (ring > 1 ? 4 : 0);
        for (int i = 0; i < stones; ++i) {
            const Vector2 from = Towards(static_cast<float>(i) / stones);
            const Vector2 to = Towards(static_cast<float>(i + 1) / stones);
            const float inner = width * ring;
            const Outline outline{from * inner, from * (inner + width), to * (inner + width), to * inner};
            AddFlagstone(Weathered(outline, 0.15f), paving.colors.Evaluate(m_random.Value()), paving.cracks);
        }
    }
}

void Mason::Lay(Outline outline, const Paving& paving) {
    if (m_layout.medallion > 0.0f) {
        // The cut follows the tangent of the medallion's circle and keeps the outer side. A stone
        // centred on the origin has no such direction and is dropped.
        const Vector2 outward = math::Normalized(MiddleOf(outline));
        if (outward == Vector2(0.0f)) return;
        outline = Clipped(outline, outward * m_layout.medallion, -outward);
    }
    // This also catches an outline that the cut has emptied, before MiddleOf would divide by zero.
    if (AreaOf(outline) < kSmallestStone) return;
    const Vector2 middle = MiddleOf(outline);

    // Bare patches gather along the walls, and fray out in a few sunken stones.
    const float bareness = Mottle(middle, 0.27f) + (1.0f - Openness(middle)) * 0.5f - paving.cover;
    // With a cover of 0.6, a mottle of 0.7 and an openness of 0.5, bareness is 0.7 + 0.25 - 0.6 =
    // 0.35, which is above any threshold drawn here.
    if (paving.cover < 1.0f && bareness > m_random.Range(-0.1f, 0.1f)) {
        if (!Chance(0.4f)) return;
        const float size = m_random.Range(0.35f, 0.7f);
        const Vector2 turn = Towards(m_random.Value());
        for (Vector2& corner : outline) {
            const Vector2 offset = (corner - middle) * size;
            corner = middle + offset.x * Vector2(turn.y, -turn.x) + offset.y * turn;
        }
    }
    const Color color = paving.colors.Evaluate(0.55f * m_random.Value() + 0.45f * Mottle(-middle, 0.2f));
    // The soil's share is 0 at a bareness of -0.25 and stays at 0.45 from 0.05 upwards.
    const Color stained = math::Lerp(color, m_kit.soil.Evaluate(1.0f), std::min(0.45f, (bareness + 0.25f) * 1.5f));
    AddFlagstone(outline, paving.cover < 1.0f ? stained : color, paving.cracks);
}

void Mason::AddFlagstone(const Outline& outline, const Color& color, float cracks) {
    const float area = AreaOf(outline);
    // The check is repeated because Lay may have shrunk the stone since its own: 0.25 square
    // metres at a size of 0.4 leave only 0.04.
    if (area < kSmallestStone) return;
    if (area > 0.6f && Chance(cracks)) {
        const Vector2 through = MiddleOf(outline) + m_random.InsideUnitCircle() * 0.2f;
        const Vector2 across = Towards(m_random.Value());
        // Each half reaches over the line, so that the crack is finer than a joint.
        for (const Vector2& side : {across, -across}) {
            // A half may crack again while it is larger than 0.6. Each reaches 0.02 over the line
            // and then shrinks by 0.025, which leaves a crack of 0.01 against a joint of 0.05.
            AddFlagstone(Clipped(outline, through + side * kJoint * 0.8f, side), color, cracks);
        }
        return;
    }
    // The bevel is deeper than the stone is high, so Stone stops it at the soil and builds no
    // upright sides.
    AddOnFloor(Stone(Shrunk(outline, kJoint), kSoilHeight, -m_random.Range(0.002f, 0.012f), kBevel), color);
}

}  // namespace bake
