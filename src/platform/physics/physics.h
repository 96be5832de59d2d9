#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/collider.h"

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;   // on the collider's surface
    Vector3 normal;  // out of the collider
    float distance = 0.0f;
};

/// Queries see triggers as well as solid colliders, each where its transform is at the time of the call.
namespace physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The colliders that touch the sphere: those with the nearest centre first, equally near ones by age.
std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask mask = LayerMask::Everything());
/// The same into a buffer, as many as fit. Returns how many; the rest of the buffer is left as it was.
int OverlapSphere(const Vector3& center, float radius, std::span<Ref<Collider>> results,
                  LayerMask mask = LayerMask::Everything());

/// The first collider along the ray. One that holds the origin is not hit.
std::optional<RayHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kUnlimited,
                              LayerMask mask = LayerMask::Everything());

/// Sweeps many spheres cheaply, against the colliders as they stand when it is made. Keep it for one loop only.
class SphereSweeper {
public:
    explicit SphereSweeper(LayerMask mask);

    /// The first collider that the sphere meets on its way. One that it touches at `from` is hit at distance 0.
    std::optional<RayHit> Sweep(const Vector3& from, const Vector3& to, float radius) const;

private:
    LayerMask m_mask;
};

/// Registers the colliders and adds the contact step to the frame.
void Install(ComponentRegistry& registry);

}  // namespace physics
