#pragma once

#include <string_view>
#include <vector>

#include "platform/core/node.h"
#include "platform/gltf/gltf.h"

namespace bake {

/// The `bones` of a model, with each pair spelled out as NameR and NameL.
struct Rig {
    /// What the bake knows of a bone beyond its rest pose.
    struct Flesh {
        Vector3 size = math::kOne;  // stretches the bone's own parts, and the distances to its children
        float radius = 0.0f;        // how near the floor a pose may bring the bone
    };

    /// `scale` goes onto the top bones, so that the distances in a shared clip grow with the figure.
    static Rig Read(const Node& bones, const Vector3& scale = math::kOne);

    /// -1 when there is no such bone.
    int Find(std::string_view name) const;
    /// The bone of that name, or of that pair on the given side. Fails at `where`.
    int Require(const std::string& name, bool left, const Node& where) const;
    bool IsPair(const std::string& name) const { return Find(name + "R") >= 0 && Find(name + "L") >= 0; }

    std::vector<gltf::Bone> bones;
    std::vector<Flesh> flesh;  // one a bone
};

/// The same point or Euler angles on the other side of the body.
inline Vector3 MirroredPoint(const Vector3& point) {
    return {-point.x, point.y, point.z};
}
inline Vector3 MirroredAngles(const Vector3& angles) {
    return {angles.x, -angles.y, -angles.z};
}

}  // namespace bake
