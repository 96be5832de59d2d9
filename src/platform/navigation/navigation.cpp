/*
 * The public functions of navigation, which hand their work to the one global `NavWorld`. A
 * `NavDataInstance` holds just an id that is looked up on each use, so it turns false once the
 * data is removed, and its other calls then do nothing or return null. Queries fetch their mesh
 * through `mesh`, which first applies pending changes.
 */
#include "platform/navigation/navigation.h"

#include "platform/core/process_state.h"
#include "platform/navigation/crowd.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/nav_world.h"
#include "platform/navigation/walker.h"
#include "platform/scene/frame_loop.h"

NavDataInstance::operator bool() const {
    return Global<NavWorld>().FindInstance(m_id) != nullptr;
}

void NavDataInstance::Remove() const {
    Global<NavWorld>().RemoveInstance(m_id);
}

Ref<Tracked> NavDataInstance::owner() const {
    const NavWorld::Instance* instance = Global<NavWorld>().FindInstance(m_id);
    return instance ? instance->owner : nullptr;
}

void NavDataInstance::owner(Ref<Tracked> value) const {
    if (NavWorld::Instance* instance = Global<NavWorld>().FindInstance(m_id)) instance->owner = value;
}

float NavPath::Length() const {
    float length = 0.0f;
    // Starting at 1 gives a length of 0 for no corners or a single one. Corners (0, 0, 0), (3, 0,
    // 0) and (3, 0, 4) give 3 + 4 = 7.
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

namespace navigation {

int AgentTypeCount() {
    return Global<NavWorld>().agentTypeCount();
}

int AddAgentType(NavBuildSettings settings) {
    return Global<NavWorld>().AddAgentType(settings);
}

NavBuildSettings SettingsOf(int agentType) {
    return Global<NavWorld>().settings(agentType);
}

NavDataInstance Add(const NavData& data, const Vector3& position, const Quaternion& rotation) {
    // Works on a copy, so the caller's data stays in its own frame and can be placed again
    // elsewhere.
    NavData placed = data;
    for (Vector3& corner : placed.corners) corner = position + rotation * corner;
    return NavDataInstance(Global<NavWorld>().AddInstance(std::move(placed)));
}

int InstanceCount() {
    return Global<NavWorld>().instanceCount();
}

std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance, int agentType) {
    const NavSpot spot = Global<NavWorld>().mesh(agentType).Nearest(point, maxDistance);
    return spot ? std::optional(spot.point) : std::nullopt;
}

NavPath FindPath(const Vector3& from, const Vector3& to, int agentType) {
    const NavMesh& mesh = Global<NavWorld>().mesh(agentType);
    const NavSpot start = mesh.Nearest(from, Walker::kPlacingReach);
    // Without ground near the start the route stays empty, and the path comes back empty as it
    // does for an unreachable goal.
    const NavRoute route = start ? mesh.Route(start, to) : NavRoute();
    if (route.polygons.empty()) return {};
    // The line runs between the spot found on the mesh and the route's own end, not between the
    // points that were asked for.
    return {route.complete ? NavPath::Status::Complete : NavPath::Status::Partial,
            mesh.Straighten(start.point, route.end, route.polygons)};
}

NavTriangulation Triangulation(int agentType) {
    return Global<NavWorld>().mesh(agentType).Triangulate();
}

void Install(ComponentRegistry& registry) {
    registry.Add<NavAgent, NavObstacle, NavSurface>();
    frame_loop::AddSystem(Phase::Agents, [] {
        // The holes move first, so that a mesh fetched during the agents' step already has them in
        // this frame's places.
        Global<NavWorld>().FollowObstacles();
        Global<Crowd>().Step();
    });
    // Root motion comes after the agents' step, and must not be drawn inside a wall.
    frame_loop::AddSystem(Phase::Particles, [] { Global<Crowd>().Hold(); });
}

}  // namespace navigation
