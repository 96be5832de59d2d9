#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

/// The body that a navigation mesh is made for. Lengths are metres.
struct NavBuildSettings {
    int agentType = 0;
    float agentRadius = 0.3f;
    float agentHeight = 2.0f;
    float agentClimb = 0.6f;
    float agentSlope = 45.0f;
};

/// One piece of geometry to walk on or round.
struct NavSource {
    enum class Shape { Mesh, Terrain, Box, Sphere, Capsule, ModifierBox };

    Shape shape = Shape::Box;
    Matrix4 transform;  // into the world
    Asset<Mesh> mesh;
    Vector3 size;  // a terrain is level and reaches from its origin to `size`; the others lie around their origin
};

enum class NavGeometry { RenderMeshes, Colliders };

/// Walkable ground in a frame of its own, ready to be added anywhere.
struct NavData {
    NavBuildSettings settings;
    std::vector<Vector3> corners;  // three a triangle
};

/// Navigation data that has been added. It tests false once it is removed.
class NavDataInstance {
public:
    NavDataInstance() = default;
    explicit NavDataInstance(int id) : m_id(id) {}

    explicit operator bool() const;
    void Remove() const;
    Ref<Tracked> owner() const;
    void owner(Ref<Tracked> value) const;

private:
    int m_id = 0;
};

struct NavPath {
    enum class Status {
        Complete,
        Partial,  // it ends as near to the goal as one can get
        Invalid,  // there is no mesh near the start, or none near the goal
    };

    float Length() const;

    Status status = Status::Invalid;
    std::vector<Vector3> corners;  // from the start to the end
};

struct NavTriangulation {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
};

/// The navigation mesh of each agent type. All data added for one type makes one mesh, so ground that is added later
/// joins the ground that it touches.
namespace navigation {

/// Types have the ids 0 to count - 1. Type 0 always exists.
int AgentTypeCount();
/// Returns the new type's id.
int AddAgentType(NavBuildSettings settings);
/// Throws for an unknown id.
NavBuildSettings SettingsOf(int agentType);

/// The geometry of the active objects at and below `root`. Triggers, agents and obstacles are left out.
std::vector<NavSource> CollectSources(const Transform& root, LayerMask mask, NavGeometry geometry);
/// Keeps what reaches into `bounds`, which like the result counts from the given position and rotation.
NavData Build(const NavBuildSettings& settings, std::span<const NavSource> sources, const Bounds& bounds,
              const Vector3& position = {}, const Quaternion& rotation = {});
NavDataInstance Add(const NavData& data, const Vector3& position = {}, const Quaternion& rotation = {});
/// How many instances are added, of all agent types.
int InstanceCount();

/// The nearest point of the mesh, when there is one within the distance.
std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance, int agentType = 0);
NavPath FindPath(const Vector3& from, const Vector3& to, int agentType = 0);
NavTriangulation Triangulation(int agentType = 0);

/// Registers agents, obstacles and surfaces, and adds the agents' step to the frame.
void Install(ComponentRegistry& registry);

}  // namespace navigation
