#pragma once

#include "platform/render/camera.h"

/// Marks an object that an arrow at the screen's edge may point to.
class TargetMarker : public Component {
public:
    static void Describe(Schema<TargetMarker>& schema);

    Color color{1.0f, 0.8f, 0.3f};
    bool needsArrow = true;
};

/// An interface object with an image that points up while it is not turned.
class IndicatorArrow : public Component {
public:
    static void Describe(Schema<IndicatorArrow>&) {}

    void Show(bool shown);
    void Tint(const Color& color);
    void Place(const Vector3& screenPoint);
    /// Anticlockwise.
    void Turn(float degrees);

    void Validate() const override;
};

namespace indicator {

/// In pixels; z is the depth in front of the camera.
Vector3 ScreenPosition(Ref<Camera> camera, const Vector3& world);
/// In front of the camera and strictly inside the screen.
bool IsVisible(const Vector3& screenPoint);
/// In front of the camera and inside the rectangle of half size `bounds` around `centre`.
bool IsWithin(const Vector3& screenPoint, const Vector3& centre, const Vector3& bounds);

struct ArrowPlacement {
    Vector3 position;
    float angle;  // radians, anticlockwise from straight up
};

/// Where the ray from the centre towards the point meets the rectangle of half size `bounds` around the centre. A
/// point behind the camera counts as lying the other way.
ArrowPlacement PlaceArrow(const Vector3& screenPoint, const Vector3& centre, const Vector3& bounds);

}  // namespace indicator
