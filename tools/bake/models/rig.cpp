/*
 * Flattens a map of bones into two parallel arrays, rest pose and flesh, writing each pair as a
 * right and a left bone. AddBone looks up parents among the bones already added, so a parent must
 * be listed before its children.
 */
#include "bake/models/rig.h"

#include "platform/core/codec.h"

namespace bake {
namespace {

void AddBone(Rig& rig, std::string name, const Node& node, bool left, const Vector3& scale) {
    gltf::Bone bone{std::move(name)};
    const Vector3 at = node.Get("at", math::kZero), turn = node.Get("turn", math::kZero);
    bone.position = left ? MirroredPoint(at) : at;
    bone.rotation = math::Euler(left ? MirroredAngles(turn) : turn);
    if (const Node& parent = node["parent"]) {
        bone.parent = rig.Require(parent.text(), left, parent);
        // Distances stretch with the parent's size: at [0, 0.5, 0] under size [1, 2, 1] lands at y
        // 1.
        bone.position *= rig.flesh[bone.parent].size;
    } else {
        bone.position *= scale;
        bone.scale = scale;
    }
    rig.bones.push_back(std::move(bone));
    rig.flesh.push_back({node.Get("size", math::kOne), node.Get("radius", 0.0f)});
}

}  // namespace

Rig Rig::Read(const Node& bones, const Vector3& scale) {
    Rig rig;
    for (const auto& [name, node] : bones.entries()) {
        node.AllowOnly({"parent", "at", "turn", "size", "radius", "pair"});
        const bool pair = node.Get("pair", false);
        AddBone(rig, pair ? name + "R" : name, node, false, scale);
        if (pair) AddBone(rig, name + "L", node, true, scale);
    }
    return rig;
}

int Rig::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &gltf::Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

// A full pair takes precedence over a single bone of the same name. An unpaired child of a pair
// hangs on the right one, as Read passes false for it.
int Rig::Require(const std::string& name, bool left, const Node& where) const {
    const int index = Find(IsPair(name) ? name + (left ? "L" : "R") : name);
    if (index < 0) where.Fail(fmt::format("there is no bone '{}'", name));
    return index;
}

}  // namespace bake
