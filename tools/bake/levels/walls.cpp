/*
 * Builds the stones, rocks, posts and bars of walls, door plugs and gates. ChoosePosts fills
 * m_posts, and AddWall looks there to decide whether a cell gets a post, so the posts must be
 * chosen before walls are added. The Add methods put shapes into the shared m_mesh, and Plug and
 * Gates each end by taking the finished mesh out of it. Shapes also draw on the shared m_random,
 * so a change in the order or number of draws alters everything built later.
 */
#include "bake/levels/mason.h"

namespace bake {
namespace {

// A target, not the exact height: AddBlocks rounds to whole courses and stretches them to fit. A
// wall of 1.0 gets round(2.22) = 2 courses of 0.5.
constexpr float kCourseHeight = 0.45f;
constexpr float kRuinedShare = 0.22f;
constexpr float kPostSpacing = 4.0f;
constexpr float kRailingHeight = 0.75f;
constexpr float kGateHeight = 1.3f;
constexpr Color kIron{0.2f, 0.2f, 0.24f};

Shape Moved(Shape shape, const Vector3& offset) {
    for (Facet& facet : shape) {
        for (Vector3& corner : facet) corner += offset;
    }
    return shape;
}

Vector2 Along(bool runsEast) {
    return runsEast ? Vector2(1.0f, 0.0f) : Vector2(0.0f, 1.0f);
}

}  // namespace

// The first match wins, so a wall with ground on both sides gets heights.x. Plug picks heights for
// doors by the same scheme and should change along with this.
float Mason::WallHeight(Cell cell) const {
    const Vector3& heights = m_kit.walls.heights;
    if (IsGround(m_layout.At(cell + Cell(0, 1)))) return heights.x;
    if (cell.y == 0 && m_layout.At(cell + Cell(0, 1)) != Terrain::Wall) return heights.x;
    return IsGround(m_layout.At(cell - Cell(0, 1))) ? heights.z : heights.y;
}

// Beside the doorways of a room first, then at corners, then along the runs, and never close together.
void Mason::ChoosePosts() {
    const auto isWall = [&](Cell cell) { return m_layout.At(cell) == Terrain::Wall; };
    const auto rank = [&](Cell cell) {
        const int eastWest = isWall(cell + Cell(1, 0)) + isWall(cell - Cell(1, 0));
        const int northSouth = isWall(cell + Cell(0, 1)) + isWall(cell - Cell(0, 1));
        // Rank 0 is the end of a run or a lone wall. Equal counts, a corner or a full crossing,
        // give 1. Straight runs and T-junctions, with 2 against 0 or 1, give 2.
        return eastWest + northSouth < 2 ? 0 : eastWest == northSouth ? 1 : 2;
    };
    for (int pass = 0; pass < 3; ++pass) {
        // Ends and corners may stand 2.4 apart, posts along a run 4. Posts of earlier passes count
        // too, so an end three cells from a corner leaves room for both, and one two cells away
        // does not.
        const float spacing = pass == 2 ? kPostSpacing : kPostSpacing * 0.6f;
        for (const Cell& cell : m_layout.cells()) {
            // A wall that leaves the map head on goes on in the next piece, which has a post there.
            const bool leaves = std::ranges::any_of(std::array{Cell(0, 1), Cell(0, -1)}, [&](Cell step) {
                // The step points off the map, the cell behind is wall, and rank 0 makes sure that
                // this is the end of a run.
                return !m_layout.Contains(cell + step) && isWall(cell - step) && rank(cell) == 0;
            });
            const auto crowds = [&](Cell post) { return glm::length(Vector2(post - cell)) < spacing; };
            if (isWall(cell) && !leaves && rank(cell) == pass && std::ranges::none_of(m_posts, crowds)) {
                m_posts.push_back(cell);
            }
        }
    }
}

void Mason::AddWall(Cell cell, float height, bool runsEast) {
    const Walling& walls = m_kit.walls;
    const Vector2 middle = m_layout.Middle({cell, Cell(1)});
    const bool hasPost = std::ranges::find(m_posts, cell) != m_posts.end();
    // The comparison counts as 0 or 1, so the railing is added only for walls above heights.x. A
    // wall of 2.0 with a railing gets a post of 2.0 + 0.75 + 0.3 = 3.05.
    if (hasPost) AddPost(cell, height + (walls.railing ? kRailingHeight : 0.0f) * (height > walls.heights.x) + 0.3f);

    if (walls.style == Walling::Style::Rocks) {
        const Vector2 stray = m_random.InsideUnitCircle() * 0.12f;
        const float radius = m_random.Range(0.68f, 0.82f);
        // Beside a post the rock stays at 0.8 of the height or less, so that the post stands out
        // above it.
        AddRock(middle + stray, radius, height * m_random.Range(0.7f, hasPost ? 0.8f : 1.15f));
        if (Chance(0.6f)) AddRock(middle + math::Normalized(m_random.InsideUnitCircle()) * 0.5f, 0.3f, 0.35f);
    } else if (!hasPost) {
        // A ruined stretch loses one course but keeps at least one: 1.35 becomes 0.9, and 0.6
        // becomes 0.45. It carries no railing, which would float above the gap. In this style a
        // post takes the place of the blocks.
        const bool ruined = Mottle(middle, 0.6f) < kRuinedShare;
        AddBlocks(cell, ruined ? std::max(kCourseHeight, height - kCourseHeight) : height, runsEast);
        if (walls.railing && !ruined && height > walls.heights.x) {
            AddBars(middle, runsEast, height, height + kRailingHeight, *walls.railing, 0.0f);
        }
    }
}

void Mason::AddBlocks(Cell cell, float height, bool runsEast) {
    const Vector2 along = Along(runsEast);
    const Vector2 across = 1.0f - along;
    const Vector2 corner = m_layout.Corner(cell);
    const int courses = std::max(1, static_cast<int>(std::round(height / kCourseHeight)));
    for (int course = 0; course < courses; ++course) {
        const bool coping = course == courses - 1;
        const float bottom = course == 0 ? kSoilHeight : height * course / courses;
        // Each course stands back a little from the one below, which is what shows it to a camera above.
        const float setBack = 0.2f * course / std::max(2, courses);
        // Below the coping, whole and halved courses alternate by height and by cell, so that
        // joints do not line up.
        const bool halved = coping ? Chance(0.45f) : (course + cell.x + cell.y) % 2 == 0;
        const float joint = halved ? m_random.Range(0.38f, 0.62f) : 1.0f;
        for (const Vector2& span : {Vector2(0.0f, joint), Vector2(joint, 1.0f)}) {
            // An undivided course has its joint at 1, which leaves the second span empty.
            if (span.x == span.y) continue;
            // The 0.012 at both ends leaves a gap of 0.024 between neighbouring stones.
            const Vector2 min = corner + along * (span.x + 0.012f) + across * (setBack + m_random.Range(-0.03f, 0.03f));
            const Vector2 max = corner + along * (span.y - 0.012f) + across * (1.0f - setBack);
            const float top = height * (course + 1) / courses + (coping ? m_random.Range(-0.05f, 0.05f) : 0.0f);
            const Color color = m_kit.walls.colors.Evaluate(m_random.Value());
            AddUpright(Stone(Weathered(OutlineOf(min, max), coping ? 0.2f : 0.0f), bottom, top, coping ? 0.08f : 0.0f),
                       coping ? color : Shaded(color, 0.9f));
        }
    }
}

void Mason::AddRock(Vector2 middle, float radius, float height) {
    const Vector3 lean = AtHeight(m_random.InsideUnitCircle() * radius * 0.2f, 0.0f);
    const Shape rock = shapes::Lathe({{math::kDown * 0.2f, Vector2(radius)},
                                      {math::kUp * height * 0.65f + lean * 0.5f, Vector2(radius * 0.88f)},
                                      {math::kUp * height + lean, Vector2(radius * 0.48f)}},
                                     m_random.Range(5, 7));
    const Quaternion turn = math::Euler(0.0f, m_random.Range(0.0f, 360.0f), 0.0f);
    Shape placed = shapes::Roughened(rock, radius * 0.17f, m_random.Range(0, 10000));
    // Drops the facets of the underside, which rests in the soil.
    std::erase_if(placed, [](const Facet& facet) { return NormalOf(facet).y < -0.7f; });
    for (Facet& facet : placed) {
        // Turned about its own axis while still at the origin. After the move, the turn would
        // swing the rock away from its place.
        for (Vector3& corner : facet) corner = turn * corner;
    }
    AddUpright(Moved(std::move(placed), AtHeight(middle, 0.0f)), m_kit.walls.colors.Evaluate(m_random.Value()));
}

void Mason::AddPost(Cell cell, float height) {
    const Vector2 middle = m_layout.Middle({cell, Cell(1)});
    const float half = m_kit.walls.postWidth * 0.5f;
    const Color color = Shaded(*m_kit.walls.posts, m_random.Range(0.9f, 1.05f));
    const auto square = [&](float size) { return OutlineOf(middle - half * size, middle + half * size); };
    AddUpright(Stone(square(1.15f), kSoilHeight, 0.35f, 0.08f), color);
    AddUpright(Stone(square(0.92f), 0.3f, height - 0.25f, 0.0f), Shaded(color, 0.85f));
    AddUpright(Stone(square(1.08f), height - 0.3f, height - 0.08f, 0.06f), color);
    AddUpright(Stone(square(0.72f), height - 0.08f, height + half * 0.45f, half * 0.5f), color);
}

void Mason::AddBars(Vector2 middle, bool runsEast, float bottom, float top, const Color& tips, float glow) {
    const Vector2 along = Along(runsEast);
    // Half a cell to each side, so that the rails of neighbouring cells meet.
    const Vector2 rail = along * 0.5f + (1.0f - along) * 0.045f;
    AddUpright(Stone(OutlineOf(middle - rail, middle + rail), top - 0.36f, top - 0.28f, 0.0f), kIron);
    const Shape tip = shapes::Lathe({{math::kZero, Vector2(0.11f)}, {math::kUp * 0.3f, Vector2(0.0f)}}, 4);
    // Thirds keep the spacing even across cells: the next cell's first bar stands at 2/3.
    for (const float offset : {-1.0f / 3.0f, 0.0f, 1.0f / 3.0f}) {
        const Vector2 at = middle + along * offset;
        AddUpright(Stone(OutlineOf(at - 0.04f, at + 0.04f), bottom - 0.1f, top - 0.1f, 0.0f), kIron);
        AddUpright(Moved(tip, AtHeight(at, top - 0.15f)), tips, glow);
    }
}

// m_mesh has to be empty at the start, or the plug would carry earlier shapes along. The loop
// steps along the door and counts its area, so it expects a door one square deep.
Mesh Mason::Plug(const Layout::Door& door) {
    const Vector3& heights = m_kit.walls.heights;
    const bool runsEast = door.side == Side::North || door.side == Side::South;
    const float height = door.side == Side::South ? heights.x : runsEast ? heights.z : heights.y;
    for (int i = 0; i < door.patch.size.x * door.patch.size.y; ++i) {
        AddWall(door.patch.first + Cell(Along(runsEast)) * i, height, runsEast);
    }
    return m_mesh.Finish();
}

// All doors go into one mesh, in the coordinates of the piece.
Mesh Mason::Gates() {
    for (const Layout::Door& door : m_layout.doors) {
        const bool runsEast = door.side == Side::North || door.side == Side::South;
        for (int i = 0; i < door.patch.size.x * door.patch.size.y; ++i) {
            const Cell cell = door.patch.first + Cell(Along(runsEast)) * i;
            AddBars(m_layout.Middle({cell, Cell(1)}), runsEast, 0.0f, kGateHeight, m_kit.gate, 1.0f);
        }
    }
    return m_mesh.Finish();
}

}  // namespace bake
