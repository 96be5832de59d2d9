/*
 * Places and colours an arrow on the screen that points towards something in the world.
 * ScreenPosition projects the world point, IsVisible and IsWithin test the result, and PlaceArrow
 * finds where on a rectangle's edge the arrow belongs and how far it is turned. That angle is in
 * radians while IndicatorArrow::Turn takes degrees, so a caller has to convert it.
 */
#include "platform/indicator/indicator.h"

#include "platform/ui/image.h"

void TargetMarker::Describe(Schema<TargetMarker>& schema) {
    schema.Optional("color", &TargetMarker::color);
    schema.Optional("needsArrow", &TargetMarker::needsArrow);
}

void IndicatorArrow::Validate() const {
    if (!GetComponentInChildren<Image>(true)) Reject("it needs an Image");
}

void IndicatorArrow::Show(bool shown) {
    object()->SetActive(shown);
}

void IndicatorArrow::Tint(const Color& color) {
    // The image is used unchecked; Validate rejects an arrow that has none.
    GetComponentInChildren<Image>(true)->color(color);
}

void IndicatorArrow::Place(const Vector3& screenPoint) {
    transform()->position({screenPoint.x, screenPoint.y, 0.0f});
}

void IndicatorArrow::Turn(float degrees) {
    transform()->eulerAngles({0.0f, 0.0f, degrees});
}

namespace indicator {

Vector3 ScreenPosition(Ref<Camera> camera, const Vector3& world) {
    return camera->WorldToScreenPoint(world);
}

bool IsVisible(const Vector3& screenPoint) {
    return screenPoint.z > 0.0f && screenPoint.x > 0.0f && screenPoint.x < kScreenWidth && screenPoint.y > 0.0f &&
           screenPoint.y < kScreenHeight;
}

bool IsWithin(const Vector3& screenPoint, const Vector3& centre, const Vector3& bounds) {
    return screenPoint.z > 0.0f && std::abs(screenPoint.x - centre.x) <= bounds.x &&
           std::abs(screenPoint.y - centre.y) <= bounds.y;
}

ArrowPlacement PlaceArrow(const Vector3& screenPoint, const Vector3& centre, const Vector3& bounds) {
    Vector2 way = Vector2(screenPoint - centre) * (screenPoint.z < 0.0f ? -1.0f : 1.0f);
    // A point exactly on the centre gives no direction and would make the overshoot zero, so the
    // arrow goes to the bottom edge.
    if (way == Vector2()) way.y = -1.0f;  // straight behind the camera
    // Tells how many times too long `way` is to end on the edge. With bounds (300, 200), a `way`
    // of (600, 0) gives 2, so the arrow stands 300 right of the centre, turned by -90 degrees. A
    // point inside the rectangle gives less than 1 and is pushed outwards. Both bounds must be
    // above zero.
    const float overshoot = std::max(std::abs(way.x) / bounds.x, std::abs(way.y) / bounds.y);
    return {centre + Vector3(way / overshoot, 0.0f), math::Atan2(way.y, way.x) - math::kPi / 2.0f};
}

}  // namespace indicator
