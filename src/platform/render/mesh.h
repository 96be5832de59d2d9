#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/core/math.h"

/// Triangles with a colour at each corner, in the game's left-handed space. Seen from outside, they wind clockwise.
struct Mesh {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        std::array<uint8_t, 4> color{255, 255, 255, 255};  // sRGB and opacity
        float glow = 0.0f;                                 // 0 is lit by the scene, 1 shines in its own colour
        // Last, so that what is drawn without bones has the same layout less these.
        std::array<uint8_t, 4> joints{};
        std::array<uint8_t, 4> weights{};  // sum to 255 in a skinned mesh
    };

    /// A bone of a skinned mesh. A renderer finds the transform that moves it by its name.
    struct Joint {
        std::string name;
        Matrix4 inverseBind;
    };

    struct BlendShape {
        std::string name;
        std::vector<Vector3> offsets;  // one a vertex
    };

    static constexpr AssetKind kKind{"models", ".glb"};
    static Asset<Mesh> Load(const AssetFile& file);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Joint> joints;
    std::vector<BlendShape> blendShapes;
    Bounds bounds;
};
