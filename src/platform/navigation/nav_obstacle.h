#pragma once

#include "platform/scene/scene_object.h"

/// Cuts its outline out of the navigation mesh while it is active and enabled. The hole follows the transform. An agent
/// that stands where a hole opens steps out by the shortest way.
class NavObstacle final : public SystemComponent {
public:
    enum class Shape { Box, Cylinder };

    static void Describe(Schema<NavObstacle>& schema);

    Shape shape() const { return m_shape; }
    const Vector3& center() const { return m_center; }
    void center(const Vector3& value) { m_center = value; }
    /// A cylinder's diameter is x.
    const Vector3& size() const { return m_size; }
    void size(const Vector3& value) { m_size = value; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Shape m_shape = Shape::Box;
    Vector3 m_center;
    Vector3 m_size{1.0f};
};
