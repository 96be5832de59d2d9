#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

enum class Space { Self, World };

/// An object's place in the tree and in space. Every object has exactly one.
class Transform : public SystemComponent {
public:
    const Vector3& localPosition() const { return m_localPosition; }
    void localPosition(const Vector3& value);
    const Quaternion& localRotation() const { return m_localRotation; }
    void localRotation(const Quaternion& value);
    const Vector3& localScale() const { return m_localScale; }
    void localScale(const Vector3& value);
    Vector3 localEulerAngles() const { return math::EulerAngles(m_localRotation); }
    void localEulerAngles(const Vector3& degrees) { localRotation(math::Euler(degrees)); }

    Vector3 position() const { return Vector3(localToWorld()[3]); }
    void position(const Vector3& value);
    Quaternion rotation() const;
    void rotation(const Quaternion& value);
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void eulerAngles(const Vector3& degrees) { rotation(math::Euler(degrees)); }
    /// The product of all scales up the tree, axis by axis.
    Vector3 worldScale() const;

    Vector3 forward() const { return rotation() * math::kForward; }
    void forward(const Vector3& direction) { rotation(math::LookRotation(direction)); }
    Vector3 right() const { return rotation() * math::kRight; }
    Vector3 up() const { return rotation() * math::kUp; }

    const Matrix4& localToWorld() const {
        if (m_stale) Refresh();
        return m_localToWorld;
    }
    /// Differs after every change of the world placement, so that a system can skip what has not moved.
    uint32_t version() const {
        if (m_stale) Refresh();
        return m_version;
    }
    Vector3 TransformPoint(const Vector3& local) const { return Vector3(localToWorld() * Vector4(local, 1.0f)); }
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::conjugate(rotation()) * world; }

    void Translate(const Vector3& offset, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// Does nothing when the point is the transform's own.
    void LookAt(const Vector3& point, const Vector3& worldUp = math::kUp);

    /// Empty at the top of a scene.
    Ref<Transform> parent() const;
    Ref<Transform> root() const;
    /// Becomes the last child of `newParent`, or a top object of the active scene when that is empty.
    void SetParent(Ref<Transform> newParent, bool keepWorldPlacement = true);
    /// True for the transform itself too.
    bool IsChildOf(Ref<Transform> ancestor) const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    Ref<Transform> GetChild(int index) const { return m_children.at(index); }
    /// A view for walks that do not change the tree.
    std::span<Transform* const> children() const { return m_children; }
    /// Follows a path such as "Arm/Hand", "../Door" or "**/Hand" (the nearest descendant of that name).
    Ref<Transform> Find(std::string_view path) const;

    int siblingIndex() const;
    void siblingIndex(int index);
    void SetAsFirstSibling() { siblingIndex(0); }
    void SetAsLastSibling();

protected:
    virtual void OnLocalPositionSet() {}
    virtual void OnParentChanged() {}
    /// Moves without `OnLocalPositionSet`.
    void Place(const Vector3& local);

private:
    friend class SceneObject;
    friend class World;

    void Invalidate();
    void Refresh() const;
    void Attach(Transform* newParent);
    Transform* FindChild(std::string_view childName) const;
    Transform* FindDescendant(std::string_view descendantName) const;

    Transform* m_parent = nullptr;  // a scene's hidden root for its top objects
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale{1.0f};
    mutable Matrix4 m_localToWorld;
    mutable Quaternion m_rotation;
    mutable uint32_t m_version = 0;
    mutable bool m_stale = true;  // implies that every descendant is stale
};
