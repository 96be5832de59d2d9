#pragma once

#include "platform/render/camera.h"
#include "platform/render/lighting.h"

namespace render {

/// What one camera sees in one drawn frame.
struct View {
    static constexpr int kMaxLights = 10;

    View(const Camera& camera, float aspect);

    bool Shows(const Component& component) const { return mask.Contains(component.object()->layer()); }
    /// A unit vector.
    Vector3 TowardsCamera(const Vector3& from) const {
        return orthographic ? -forward : math::Normalized(position - from);
    }

    /// The point that faces must be turned to: far back for an orthographic view.
    Vector3 Eye() const { return orthographic ? position - forward * 1e4f : position; }

    Matrix4 worldToClip;
    Frustum frustum;
    LayerMask mask;
    bool orthographic;
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    Vector3 focus;  // the spot that the camera looks at: fog and the choice of lights centre on it
    Atmosphere atmosphere;

    /// Fog and mist are drawn, by shaders that are compiled with `FOG`; without it they cost nothing.
    bool fogged = false;
    // In the form that the shaders take.
    Vector4 fog;   // the focus's x and z, the distance at which fog begins, and how fast it thickens (0: no fog)
    Vector4 mist;  // colour and density
    float mistHeight = 1.0f;
    std::array<Vector4, kMaxLights> lightPlaces{};  // position, 1 / range squared
    std::array<Vector4, kMaxLights> lightColors{};

private:
    void ChooseLights();
};

/// The shaders' `float FogAt(vec3 world)`, fed by `uniform vec4 u_fog`. Shaders call it only where `FOG` is defined.
inline constexpr std::string_view kFogSource = R"(
uniform vec4 u_fog;
float FogAt(vec3 world) {
    float below = max(-0.5 - world.y, 0.0) * 2.5;
    float fog = clamp((distance(world.xz, u_fog.xy) + below - u_fog.z) * u_fog.w, 0.0, 1.0);
    return fog * fog * (3.0 - 2.0 * fog);
}
)";

inline std::array<uint8_t, 4> ToBytes(const Vector4& color) {
    const Vector4 scaled = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<uint8_t>(scaled.x), static_cast<uint8_t>(scaled.y), static_cast<uint8_t>(scaled.z),
            static_cast<uint8_t>(scaled.w)};
}

}  // namespace render
