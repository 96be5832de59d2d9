#pragma once

#include "platform/scene/scene_object.h"

class CollisionWorld;

/// Marks an object, with its descendants, as a body that moves about: a figure, a missile, a crate. Nothing is
/// simulated. Two colliders report a contact when one is a trigger and one, perhaps the same, belongs to a body. So
/// volumes that merely stand in a level never report each other or its walls.
class Rigidbody : public SystemComponent {};

/// A shape for contacts and queries. It follows its transform, and takes part while it is active and enabled.
class Collider : public SystemComponent {
public:
    /// In the world. Every shape is a box whose surface is pushed out by `radius`.
    struct Shape {
        Vector3 center;
        Quaternion rotation;
        Vector3 halfExtents;
        float radius = 0.0f;

        Bounds bounds() const;
        Vector3 ClosestPoint(const Vector3& point) const;
        /// The shortest way to the point from the box at the shape's core.
        Vector3 FromCore(const Vector3& point) const;
    };

    static void Describe(Schema<Collider>& schema);

    bool isTrigger() const { return m_isTrigger; }
    void isTrigger(bool value) { m_isTrigger = value; }
    /// In the object's own space.
    const Vector3& center() const { return m_center; }
    void center(const Vector3& value) { Reshape(m_center, value); }

    // These three are true of a collider that is switched off too.
    virtual Shape shape() const = 0;
    Bounds bounds() const { return shape().bounds(); }
    /// The point itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& point) const { return shape().ClosestPoint(point); }

protected:
    template <class T>
    void Reshape(T& field, const T& value) {
        field = value;
        m_reshaped = true;
    }
    /// A shape of no size at the collider's centre.
    Shape Pose() const;

private:
    friend class CollisionWorld;

    void OnEnable() override;
    void OnDisable() override;

    Vector3 m_center;
    bool m_isTrigger = false;
    bool m_reshaped = false;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    const Vector3& size() const { return m_size; }
    void size(const Vector3& value) { Reshape(m_size, value); }
    Shape shape() const override;

private:
    Vector3 m_size{1.0f};
};

/// It grows with the largest axis of its object's scale.
class SphereCollider final : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    float radius() const { return m_radius; }
    void radius(float value) { Reshape(m_radius, value); }
    Shape shape() const override;

private:
    float m_radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Schema<CapsuleCollider>& schema);

    float radius() const { return m_radius; }
    void radius(float value) { Reshape(m_radius, value); }
    /// From tip to tip.
    float height() const { return m_height; }
    void height(float value) { Reshape(m_height, value); }
    Shape shape() const override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    Axis m_axis = Axis::Y;
};
