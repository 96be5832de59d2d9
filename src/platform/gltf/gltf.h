#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/render/mesh.h"

/// Binary glTF files. They are right-handed; everything on this side of the calls is in the game's space.
/// Reading throws a `ContentError` that names the file.
namespace gltf {

/// A joint or a socket at rest, in its parent's space.
struct Bone {
    std::string name;
    int parent = -1;  // always an earlier bone
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = math::kOne;

    Matrix4 matrix() const { return math::Compose(position, rotation, scale); }
};

struct Model {
    Mesh mesh;
    std::vector<Bone> bones;
};

/// Each bone's matrix in the space of the model.
std::vector<Matrix4> ModelMatrices(const std::vector<Bone>& bones);

/// All the meshes of the file as one.
Model ReadModel(std::string_view bytes, std::string_view fileName);
/// The file's first animation.
AnimationClip ReadClip(std::string_view bytes, std::string_view fileName);

std::string WriteModel(const Model& model);
std::string WriteClip(const AnimationClip& clip);

}  // namespace gltf
