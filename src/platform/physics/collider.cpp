/*
 * Turns a collider's settings and its transform into one world-space form, a box core with a
 * rounding radius, so that bounds and nearest points need no case per type. Each derived shape()
 * starts from Pose() and fills in the extents it has; no result is cached here. Switching a
 * collider on or off enters it in the shared CollisionWorld or takes it out.
 */
#include "platform/physics/collider.h"

#include "platform/core/process_state.h"
#include "platform/physics/collision_world.h"

Bounds Collider::Shape::bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Sums what each turned half axis covers along the world's axes: half extents of 1 and 1,
    // turned by 45 degrees in their plane, reach about 1.41.
    const Vector3 reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                          glm::abs(axes[2]) * halfExtents.z + radius;
    return {center - reach, center + reach};
}

Vector3 Collider::Shape::FromCore(const Vector3& point) const {
    const Vector3 local = glm::conjugate(rotation) * (point - center);
    return rotation * (local - glm::clamp(local, -halfExtents, halfExtents));
}

Vector3 Collider::Shape::ClosestPoint(const Vector3& point) const {
    const Vector3 offset = FromCore(point);
    const float distance = glm::length(offset);
    // With a radius of 0.5 and an offset of length 2, the point moves back by 1.5. Testing first
    // keeps a zero length out of the division.
    return distance <= radius ? point : point - offset * (1.0f - radius / distance);
}

void Collider::Describe(Schema<Collider>& schema) {
    schema.Optional("center", &Collider::m_center);
    schema.Optional("isTrigger", &Collider::m_isTrigger);
}

Collider::Shape Collider::Pose() const {
    return {transform()->TransformPoint(m_center), transform()->rotation()};
}

void Collider::OnEnable() {
    Global<CollisionWorld>().Add(*this);
}

void Collider::OnDisable() {
    Global<CollisionWorld>().Remove(*this);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Optional("size", &BoxCollider::m_size);
}

Collider::Shape BoxCollider::shape() const {
    Shape box = Pose();
    // A mirrored scale must not give negative extents, which would cross the limits of the clamp
    // in FromCore.
    box.halfExtents = glm::abs(m_size * transform()->worldScale()) * 0.5f;
    return box;
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Optional("radius", &SphereCollider::m_radius);
}

Collider::Shape SphereCollider::shape() const {
    const Vector3 scale = glm::abs(transform()->worldScale());
    Shape sphere = Pose();
    sphere.radius = m_radius * std::max({scale.x, scale.y, scale.z});
    return sphere;
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Optional("radius", &CapsuleCollider::m_radius);
    schema.Optional("height", &CapsuleCollider::m_height);
    schema.Optional("axis", &CapsuleCollider::m_axis);
}

Collider::Shape CapsuleCollider::shape() const {
    const Vector3 scale = glm::abs(transform()->worldScale());
    const int along = static_cast<int>(m_axis);
    Shape capsule = Pose();
    capsule.radius = m_radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The caps are part of the height: the defaults at scale 1 leave 2 * 0.5 - 0.5 = 0.5. A
    // capsule too short for its caps becomes a sphere.
    capsule.halfExtents[along] = std::max(0.0f, m_height * scale[along] * 0.5f - capsule.radius);
    return capsule;
}
