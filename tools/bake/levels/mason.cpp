/*
 * Holds the outline geometry and shading that the builders share, and the passes that decide what
 * each cell gets. Ground lays soil in the walkable cells and Scenery dresses the rest, so the two
 * meshes complete each other. Outlines are convex and clockwise throughout; Shrunk and Stone need
 * that order to tell inside from outside. Light is baked into the vertex colours as shapes are
 * added, from nearby walls and props on the floor and from height on upright things.
 */
#include "bake/levels/mason.h"

namespace bake {
namespace {

constexpr float kShadowReach = 1.7f;  // of the darkness at the foot of a wall
constexpr float kWallShadow = 0.5f;
constexpr float kPropShadow = 0.3f;
constexpr float kFootBrightness = 0.5f;
constexpr float kFullLightHeight = 1.1f;

// The cast does not clamp, so a brightness above 1 could carry a channel past 255.
void Darken(Mesh::Vertex& vertex, float brightness) {
    for (int channel = 0; channel < 3; ++channel) {
        vertex.color[channel] = static_cast<uint8_t>(vertex.color[channel] * brightness);
    }
}

}  // namespace

Outline OutlineOf(Vector2 min, Vector2 max) {
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

// This is the mean of the corners, not the centre of the area. The outline must not be empty, or
// the division is by zero.
Vector2 MiddleOf(const Outline& outline) {
    Vector2 sum;
    for (const Vector2& corner : outline) sum += corner;
    return sum / static_cast<float>(outline.size());
}

Outline Clipped(const Outline& outline, Vector2 point, Vector2 normal) {
    Outline kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2& from = outline[i];
        const Vector2& to = outline[(i + 1) % outline.size()];
        // Positive means on the side that is cut away. For an edge that goes from -1 to 3, the new
        // corner lies a quarter of the way along.
        const float before = glm::dot(from - point, normal);
        const float after = glm::dot(to - point, normal);
        if (before <= 0.0f) kept.push_back(from);
        // A corner exactly on the line makes the product 0, so it is kept once and not added
        // again.
        if (before * after < 0.0f) kept.push_back(from + (to - from) * (before / (before - after)));
    }
    return kept.size() < 3 ? Outline() : kept;
}

Outline Shrunk(const Outline& outline, float distance) {
    const Vector2 middle = MiddleOf(outline);
    Outline shrunk;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2& corner = outline[i];
        const auto inward = [](Vector2 edge) { return math::Normalized(Vector2(edge.y, -edge.x)); };
        const Vector2 before = inward(corner - outline[(i + outline.size() - 1) % outline.size()]);
        const Vector2 after = inward(outline[(i + 1) % outline.size()] - corner);
        // At a right angle the dot product is 0 and the corner moves by `distance` along both
        // normals. The floor of 0.5 limits the move at sharp corners, where the divisor would near
        // 0.
        const Vector2 mitre = (before + after) * (distance / std::max(0.5f, 1.0f + glm::dot(before, after)));
        // No corner goes further than halfway to the middle. Each still yields exactly one, which
        // lets Stone pair the two outlines by index.
        const bool fits = glm::length(mitre) < 0.5f * glm::distance(corner, middle);
        shrunk.push_back(fits ? corner + mitre : math::Lerp(corner, middle, 0.5f));
    }
    return shrunk;
}

// The layout and the kit are kept by reference and have to outlive the mason.
Mason::Mason(const Layout& layout, const Kit& kit, uint64_t seed) : m_layout(layout), m_kit(kit), m_random(seed) {
    m_mottleOrigin = 200.0f + m_random.InsideUnitCircle() * 100.0f;
    if (kit.walls.posts) ChoosePosts();
}

Mesh Mason::Ground() {
    for (const Cell& cell : m_layout.cells()) {
        if (m_layout.IsWalkable(cell)) AddSoil(cell);
    }
    return m_mesh.Finish();
}

Mesh Mason::Scenery() {
    for (const Cell& cell : m_layout.cells()) {
        const Terrain terrain = m_layout.At(cell);
        if (terrain == Terrain::Pit) {
            AddPit(cell);
        } else if (!m_layout.IsWalkable(cell)) {
            AddSoil(cell);
        }
        if (terrain != Terrain::Wall) continue;
        // Where walls meet or cross, east wins. A wall cell with no wall to its east or west
        // counts as running north.
        const bool runsEast =
            m_layout.At(cell + Cell(1, 0)) == Terrain::Wall || m_layout.At(cell - Cell(1, 0)) == Terrain::Wall;
        AddWall(cell, WallHeight(cell), runsEast);
    }
    Pave(Terrain::Floor, m_kit.floor);
    Pave(Terrain::Inlay, m_kit.inlay);
    if (m_layout.medallion > 0.0f) LayMedallion();
    return m_mesh.Finish();
}

float Mason::Mottle(Vector2 point, float frequency) const {
    const Vector2 at = (point + m_mottleOrigin) * frequency;
    const float noise = 0.7f * math::Noise(at.x, at.y) + 0.3f * math::Noise(at.y * 2.3f, at.x * 2.3f);
    // The middle of the noise is stretched over the full range: 0.35 becomes 0.25.
    return math::InverseLerp(0.2f, 0.8f, noise);
}

float Mason::Openness(Vector2 point) const {
    const Cell home = m_layout.CellAt(point);
    float shadow = 0.0f;
    // Two cells each way are enough, as a third is at least 2 m away and shadows reach 1.7 m.
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x) {
            const Cell cell = home + Cell(x, y);
            const bool wall = m_layout.At(cell) == Terrain::Wall;
            if (!wall && !m_layout.HoldsProp(cell)) continue;
            const Vector2 corner = m_layout.Corner(cell);
            const float distance = glm::distance(point, glm::clamp(point, corner, corner + 1.0f));
            const float nearness = math::Clamp01(1.0f - distance / (wall ? kShadowReach : kShadowReach * 0.5f));
            // Shadows do not add up; the darkest wins. At 0.85 m from a wall the nearness is 0.5
            // and the shadow 0.25 * 0.5 = 0.125.
            shadow = std::max(shadow, nearness * nearness * (wall ? kWallShadow : kPropShadow));
        }
    }
    return 1.0f - shadow;
}

void Mason::AddOnFloor(const Shape& shape, const Color& color) {
    m_mesh.Add(shape, Matrix4(), {.colors = {color}, .shade = 0.03f},
               [this](Mesh::Vertex& vertex, size_t, const Vector3& at) {
                   Darken(vertex, Openness({at.x, at.z}));
               });
}

void Mason::AddUpright(const Shape& shape, const Color& color, float glow) {
    m_mesh.Add(shape, Matrix4(), {.colors = {color}, .shade = 0.07f, .glow = glow},
               [](Mesh::Vertex& vertex, size_t, const Vector3& at) {
                   // This is 1 from the floor upwards and fades below it, to about 0.27 at a depth
                   // of 2.2.
                   const float sunken = math::Clamp01(1.0f + at.y / 3.0f);
                   Darken(vertex, math::Lerp(kFootBrightness, 1.0f, at.y / kFullLightHeight) * sunken);
               });
}

Outline Mason::Weathered(const Outline& outline, float chipping) {
    Outline worn;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 corner = outline[i] + m_random.InsideUnitCircle() * 0.025f;
        if (!Chance(chipping)) {
            worn.push_back(corner);
            continue;
        }
        // The previous neighbour comes first, which keeps the corners in order. Adding the size
        // before subtracting 1 avoids an unsigned wrap at i = 0. A cut takes at most a third of
        // its edge, which leaves room for one from the other end.
        for (const size_t neighbour : {i + outline.size() - 1, i + 1}) {
            const Vector2 edge = outline[neighbour % outline.size()] - corner;
            worn.push_back(corner +
                           math::Normalized(edge) * std::min(m_random.Range(0.07f, 0.24f), glm::length(edge) / 3));
        }
    }
    return worn;
}

Shape Mason::Stone(const Outline& outline, float bottom, float top, float bevel) {
    const Outline face = Shrunk(outline, bevel);
    // A bevel deeper than the stone ends at the bottom, and the upright sides are then left out.
    const float shoulder = std::max(bottom, top - bevel);
    // The first facet is the top, which gains a corner in each round. It is fetched through
    // front() every time because push_back may move the facets. No underside is built.
    Shape stone(1);
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        stone.front().push_back(AtHeight(face[i], top));
        if (bevel > 0.0f) {
            stone.push_back({AtHeight(outline[i], shoulder), AtHeight(outline[next], shoulder),
                             AtHeight(face[next], top), AtHeight(face[i], top)});
        }
        if (shoulder > bottom) {
            stone.push_back({AtHeight(outline[i], bottom), AtHeight(outline[next], bottom),
                             AtHeight(outline[next], shoulder), AtHeight(outline[i], shoulder)});
        }
    }
    return stone;
}

}  // namespace bake
