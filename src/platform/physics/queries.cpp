/*
 * Answers queries against the shared CollisionWorld. Overlaps take candidates from its tree, test
 * them with Touch and sort them; rays and sphere sweeps both become a Cast, for which FirstHit
 * runs CastAt on each candidate and keeps the nearest hit. The stored shapes must be current:
 * OverlapSphere and Raycast sync on each call, a SphereSweeper once when it is made, which its
 * sweeps then share.
 */
#include "platform/core/process_state.h"
#include "platform/physics/collision_world.h"
#include "platform/physics/physics.h"

namespace physics {
namespace {

// Also keeps the default infinite distance out of FirstHit, where infinity times a zero component
// of the direction would make the box's corner NaN.
constexpr float kLongestRay = 1000.0f;
constexpr float kContactGap = 1e-4f;
constexpr int kMostAdvances = 24;

enum class AtStart { Hit, Ignore };

struct Cast {
    Vector3 from;
    Vector3 direction;
    float length;
    float radius;
    AtStart touching;
};

// A convex shape lies wholly behind the plane through its nearest point, so the sphere can safely advance to that
// plane. A few such advances reach the surface.
std::optional<RayHit> CastAt(const Collider::Shape& shape, const Cast& cast) {
    float travelled = 0.0f;
    Vector3 normal = -cast.direction;
    for (int advance = 0; advance < kMostAdvances; ++advance) {
        const Vector3 at = cast.from + cast.direction * travelled;
        const Vector3 offset = shape.FromCore(at);
        const float distance = glm::length(offset);
        // At the surface of a shape without radius the offset shrinks to nothing, so the normal of
        // the previous advance stands; at the very start that is the reversed direction.
        if (distance > kContactGap) normal = offset / distance;

        const float gap = distance - shape.radius - cast.radius;
        if (gap <= kContactGap) {
            if (advance == 0 && cast.touching == AtStart::Ignore) return std::nullopt;
            return RayHit{nullptr, shape.ClosestPoint(at), normal, travelled};
        }
        const float approach = -glm::dot(normal, cast.direction);
        // A path along the plane or away from it cannot reach a shape that lies wholly behind it.
        if (approach <= 0.0f) return std::nullopt;
        // The gap is measured along the normal, so a slanting path is longer: a gap of 1 at an
        // approach of 0.5 takes 2.
        travelled += gap / approach;
        if (travelled > cast.length) return std::nullopt;
    }
    // A cast still short of the surface after the last advance counts as a miss.
    return std::nullopt;
}

std::optional<RayHit> FirstHit(const Cast& cast, LayerMask mask) {
    const Vector3 to = cast.from + cast.direction * cast.length;
    const Bounds box{glm::min(cast.from, to) - cast.radius, glm::max(cast.from, to) + cast.radius};
    std::optional<RayHit> first;
    for (const CollisionWorld::Entry* entry : Global<CollisionWorld>().Near(box, mask)) {
        const std::optional<RayHit> hit = CastAt(entry->shape, cast);
        if (!hit) continue;
        // Near gives no order, so equal distances are settled by the lower id.
        if (!first ||
            std::pair(hit->distance, entry->collider->id()) < std::pair(first->distance, first->collider->id())) {
            first = hit;
            first->collider = entry->collider;
        }
    }
    return first;
}

}  // namespace

std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask mask) {
    CollisionWorld& world = Global<CollisionWorld>();
    world.Sync();
    const Collider::Shape sphere{.center = center, .radius = radius};
    // A copy, since Near reuses its list and the next line edits it.
    std::vector<const CollisionWorld::Entry*> touched = world.Near(sphere.bounds(), mask);
    std::erase_if(touched, [&](const auto* entry) { return !CollisionWorld::Touch(sphere, entry->shape); });

    const auto rank = [&](const CollisionWorld::Entry* entry) {
        return std::pair(math::SqrLength(entry->shape.center - center), entry->collider->id());
    };
    std::sort(touched.begin(), touched.end(), [&](const auto* a, const auto* b) { return rank(a) < rank(b); });
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(touched.size());
    for (const CollisionWorld::Entry* entry : touched) colliders.emplace_back(entry->collider);
    return colliders;
}

int OverlapSphere(const Vector3& center, float radius, std::span<Ref<Collider>> results, LayerMask mask) {
    const std::vector<Ref<Collider>> all = OverlapSphere(center, radius, mask);
    // The list is sorted before the cut, so a short buffer gets the nearest: 5 found with room for
    // 3 gives the first 3.
    const size_t count = std::min(all.size(), results.size());
    std::copy_n(all.begin(), count, results.begin());
    return static_cast<int>(count);
}

std::optional<RayHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask) {
    Global<CollisionWorld>().Sync();
    return FirstHit({origin, math::Normalized(direction), std::min(maxDistance, kLongestRay), 0.0f, AtStart::Ignore},
                    mask);
}

SphereSweeper::SphereSweeper(LayerMask mask) : m_mask(mask) {
    Global<CollisionWorld>().Sync();
}

std::optional<RayHit> SphereSweeper::Sweep(const Vector3& from, const Vector3& to, float radius) const {
    return FirstHit({from, math::Normalized(to - from), glm::distance(from, to), radius, AtStart::Hit}, m_mask);
}

}  // namespace physics
