#pragma once

#include <deque>
#include <map>

#include "platform/navigation/nav_mesh.h"

class NavObstacle;

/// The meshes of all agent types, with the data and the obstacles that shape them.
class NavWorld {
public:
    struct Instance {
        int agentType = 0;
        Ref<Tracked> owner;
    };

    NavWorld() { AddAgentType({}); }

    int AddAgentType(NavBuildSettings settings);
    int agentTypeCount() const { return static_cast<int>(m_meshes.size()); }
    /// Up to date with the data and obstacles that have come and gone. Throws for an unknown type.
    NavMesh& mesh(int agentType);
    const NavBuildSettings& settings(int agentType) { return Find(agentType).settings(); }

    int AddInstance(NavData data);
    void RemoveInstance(int id);
    /// Null for one that is not added.
    Instance* FindInstance(int id);
    int instanceCount() const { return static_cast<int>(m_instances.size()); }

    void AddObstacle(const NavObstacle& obstacle);
    void RemoveObstacle(const NavObstacle& obstacle);
    /// Moves the holes to where their obstacles are now.
    void FollowObstacles();

private:
    NavMesh& Find(int agentType);
    void Touch(const NavHole& hole);

    std::deque<NavMesh> m_meshes;
    std::map<int, Instance> m_instances;
    int m_lastInstance = 0;
    std::vector<const NavObstacle*> m_obstacles;
    std::vector<NavHole> m_holes;  // one for each obstacle
};
