/*
 * Keeps an agent's place on the navigation mesh in a path corridor: its first polygon is where the
 * agent stands, its target where the path ends. CatchUp compares the transform and the mesh's
 * revision with what was last seen, then either places the walker anew or slides it by the
 * difference, and Show writes the result back. Slides and new routes mark the corners stale, and
 * path() works them out again when asked.
 */
#include "platform/navigation/walker.h"

#include "platform/core/process_state.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_world.h"

namespace {

constexpr float kLongestSlide = 1.0f;  // one move along the mesh sees only the polygons close by
constexpr float kMostSlides = 256.0f;
constexpr float kEdgeClearance = 0.03f;

Vector3 ToVector(const float* point) {
    return {point[0], point[1], point[2]};
}

}  // namespace

Walker::Walker(NavAgent& agent) : m_agent(agent) {
    m_corridor.init(NavMesh::kLongestRoute + 1);
    // Polygon 0 is what onMesh() reads as off the mesh, so a new walker has no footing until
    // PlaceAt finds one.
    m_corridor.reset(0, &math::kZero.x);
}

NavMesh& Walker::mesh() const {
    return Global<NavWorld>().mesh(m_agent.m_agentType);
}

Vector3 Walker::position() const {
    return ToVector(m_corridor.getPos());
}

Vector3 Walker::pathEnd() const {
    return ToVector(m_corridor.getTarget());
}

void Walker::PlaceAt(const Vector3& point) {
    const NavSpot spot = mesh().Nearest(point, kPlacingReach);
    m_meshRevision = mesh().revision();
    m_corridor.reset(spot.polygon, spot ? &spot.point.x : &point.x);
    // The flag is cleared first because Head returns at once for an unchanged goal while a path is
    // held. Without a spot the path is simply gone.
    if (std::exchange(m_hasPath, false) && spot) Head(m_goal);
}

bool Walker::CatchUp() {
    if (!m_agent.isActiveAndEnabled()) return false;
    const Vector3 at = m_agent.transform()->position();
    // m_shownAt is where Show last left the transform, so a difference means that something else
    // moved it.
    const bool moved = at != m_shownAt;
    const bool meshChanged = m_meshRevision != mesh().revision();
    if (!moved && !meshChanged && !newcomer) return onMesh();

    if (newcomer || !onMesh()) {
        PlaceAt(at - math::kUp * m_agent.m_baseOffset);
    } else {
        // The corridor's polygons belong to the old mesh, so the footing is renewed before Slide
        // walks on from it. That can fail, hence the second onMesh().
        if (meshChanged) PlaceAt(position());
        if (moved && onMesh()) Slide(at - m_shownAt);
    }
    Show();
    return onMesh();
}

void Walker::Slide(const Vector3& offset) {
    const Vector3 flat = math::Flat(offset);
    const float length = glm::length(flat);
    // Written as a negation so that NaN is turned away too.
    if (!(length > 0.0f) || std::isinf(length)) return;

    NavMesh& ground = mesh();
    const dtPolyRef before = m_corridor.getFirstPoly();
    // A move of 2.5 m becomes 3 slides of about 0.83 m. Beyond 256 m the slides grow longer
    // instead of more numerous.
    const float slides = std::min(std::ceil(length / kLongestSlide), kMostSlides);
    for (float done = 0.0f; done < slides; ++done) {
        const Vector3 to = position() + flat / slides;
        m_corridor.movePosition(&to.x, ground.query(), ground.filter());
    }
    m_pathIsStale = true;
    if (m_hasPath && m_corridor.getFirstPoly() != before) TakeShortcut();
}

// The polygons were chosen for where the agent stood before. Only a shorter way replaces them, or two ways of one
// length round a pillar could take turns for ever.
void Walker::TakeShortcut() {
    // path() also refreshes m_path, whose length is compared below. Two corners are a straight
    // line, which nothing can shorten.
    if (path().corners.size() <= 2) return;
    const NavRoute route = mesh().Route({m_corridor.getFirstPoly(), position()}, pathEnd());
    if (!route.complete) return;
    NavPath shortcut{m_path.status, mesh().Straighten(position(), route.end, route.polygons)};
    if (shortcut.Length() >= m_path.Length()) return;
    m_corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    m_path = std::move(shortcut);
}

void Walker::StepOffEdge() {
    PlaceAt(math::MoveTowards(position(), mesh().MiddleOf(m_corridor.getFirstPoly()), kEdgeClearance));
}

void Walker::Show() {
    Transform& transform = *m_agent.transform();
    const Vector3 at = position() + math::kUp * m_agent.m_baseOffset;
    if (onMesh() && transform.position() != at) transform.position(at);
    // Read back instead of copied from `at`, since off the mesh the transform was left alone.
    m_shownAt = transform.position();
}

bool Walker::Head(const Vector3& goal) {
    if (m_hasPath && goal == m_goal) return true;
    const NavRoute route = mesh().Route({m_corridor.getFirstPoly(), position()}, goal);
    if (route.polygons.empty()) {
        DropPath();
        return false;
    }
    m_corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    m_goal = goal;
    m_path = {route.complete ? NavPath::Status::Complete : NavPath::Status::Partial};
    m_hasPath = true;
    m_pathIsStale = true;
    return true;
}

void Walker::DropPath() {
    const Vector3 at = position();
    // Makes the agent's own position the target, so pathEnd() no longer names the old goal.
    m_corridor.reset(m_corridor.getFirstPoly(), &at.x);
    m_hasPath = false;
}

const NavPath& Walker::path() {
    if (!m_hasPath) {
        m_path = {};
    } else if (std::exchange(m_pathIsStale, false)) {
        m_path.corners = mesh().Straighten(position(), pathEnd(),
                                           {m_corridor.getPath(), static_cast<size_t>(m_corridor.getPathCount())});
    }
    return m_path;
}
