/*
 * Keeps one mesh for each agent type and passes ground and holes on to them. Changes are noted in
 * the meshes at once, but polygons are rebuilt when `mesh` hands one out, so several changes share
 * one rebuild. `m_obstacles` and `m_holes` run in parallel and must change together.
 */
#include "platform/navigation/nav_world.h"

#include "platform/navigation/nav_obstacle.h"

namespace {

NavHole HoleOf(const NavObstacle& obstacle) {
    const Transform& transform = *obstacle.transform();
    NavHole hole{transform.TransformPoint(obstacle.center()),
                 glm::abs(obstacle.size() * transform.worldScale()) * 0.5f};
    // A cylinder becomes a point rounded by its radius, taken from x alone. A box keeps just its
    // turn about the vertical, and the default axis if its right side points straight up or down.
    if (obstacle.shape() == NavObstacle::Shape::Cylinder) {
        hole.radius = hole.halfExtents.x;
        hole.halfExtents = {0.0f, hole.halfExtents.y, 0.0f};
    } else if (const Vector3 right = math::Normalized(math::Flat(transform.right())); right != math::kZero) {
        hole.right = {right.x, right.z};
    }
    return hole;
}

}  // namespace

int NavWorld::AddAgentType(NavBuildSettings settings) {
    // The type is its index in `m_meshes`, whatever the caller had set.
    settings.agentType = agentTypeCount();
    m_meshes.emplace_back(settings);
    return settings.agentType;
}

NavMesh& NavWorld::Find(int agentType) {
    if (agentType < 0 || agentType >= agentTypeCount()) {
        throw std::out_of_range(fmt::format("there is no navigation agent type {}", agentType));
    }
    return m_meshes[agentType];
}

NavMesh& NavWorld::mesh(int agentType) {
    NavMesh& found = Find(agentType);
    found.Refresh(m_holes);
    return found;
}

int NavWorld::AddInstance(NavData data) {
    const int agentType = data.settings.agentType;
    const int id = ++m_lastInstance;
    // An unknown type throws here, before the instance is recorded.
    Find(agentType).AddGround(id, std::move(data));
    m_instances[id].agentType = agentType;
    mesh(agentType);  // now, while the level loads, and not in the first frame of play
    return id;
}

void NavWorld::RemoveInstance(int id) {
    const Instance* instance = FindInstance(id);
    if (!instance) return;
    Find(instance->agentType).RemoveGround(id);
    m_instances.erase(id);
}

NavWorld::Instance* NavWorld::FindInstance(int id) {
    const auto found = m_instances.find(id);
    return found == m_instances.end() ? nullptr : &found->second;
}

void NavWorld::Touch(const NavHole& hole) {
    for (NavMesh& each : m_meshes) each.TouchHole(hole);
}

void NavWorld::AddObstacle(const NavObstacle& obstacle) {
    m_obstacles.push_back(&obstacle);
    m_holes.push_back(HoleOf(obstacle));
    Touch(m_holes.back());
}

void NavWorld::RemoveObstacle(const NavObstacle& obstacle) {
    const auto found = std::find(m_obstacles.begin(), m_obstacles.end(), &obstacle);
    if (found == m_obstacles.end()) return;
    const auto hole = m_holes.begin() + (found - m_obstacles.begin());
    // The tiles under the hole must be noted while it is still in the list.
    Touch(*hole);
    m_holes.erase(hole);
    m_obstacles.erase(found);
}

void NavWorld::FollowObstacles() {
    for (size_t i = 0; i < m_obstacles.size(); ++i) {
        const NavHole now = HoleOf(*m_obstacles[i]);
        // Compared with the hole last noted, not with the last frame, so a slow drift adds up
        // until it counts.
        if (now.Resembles(m_holes[i])) continue;
        // The old place has to close and the new one to open, so both are touched.
        Touch(std::exchange(m_holes[i], now));
        Touch(now);
    }
}
