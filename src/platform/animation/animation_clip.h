#pragma once

#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/core/math.h"

/// Motion over time. Values count from the target's rest pose, so one clip serves figures of different proportions.
struct AnimationClip {
    enum class Property {
        Position,  // xyz, added to the rest position
        Rotation,  // a quaternion as xyzw, applied after the rest rotation in the target's own space
        Scale,     // xyz, multiplied with the rest scale
        Alpha,     // x: the opacity of an interface object
    };

    struct Track {
        std::string target;  // the name of a descendant of the animated object, or "." for that object
        Property property = Property::Position;
        std::vector<float> times;  // rising; values are blended linearly between them
        std::vector<Vector4> values;
    };

    /// The horizontal travel of the bone of this name is root motion: it moves the object, not the bone.
    static constexpr std::string_view kRootBone = "Root";

    static constexpr AssetKind kKind{"clips", ".glb"};
    static Asset<AnimationClip> Load(const AssetFile& file);

    float length = 0.0f;  // seconds
    std::vector<Track> tracks;
};
