#pragma once

#include <vector>

#include "bake/clips/pose.h"

namespace bake {

/// The bones of a humanoid rig in a pose: hands and feet where the controls want them, and nothing below the floor.
/// Throws a `std::runtime_error` when the rig lacks a humanoid's bones.
std::vector<gltf::Bone> SolveFigure(const Rig& rig, const Pose& pose);

}  // namespace bake
