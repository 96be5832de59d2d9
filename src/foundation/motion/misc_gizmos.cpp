/*
 * Turns camera views and flight paths into line segments, appended to the caller's `Gizmos`
 * without clearing it. Boxes share one route: a placing function maps the corners of a unit cube
 * into the world, and `DrawEdges` joins them. Flights are sampled as a chain of segments instead.
 */
#include <array>

#include "foundation/motion/misc.h"
#include "platform/render/camera.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kYellow{1, 1, 0};

/// The bits of a corner's position say on which side of each axis it lies.
using Corners = std::array<Vector3, 8>;

template <class Place>
Corners CornersOf(Place place) {
    Corners corners;
    // Bit 0 gives x, bit 1 y and bit 2 z, so corner 5, binary 101, is placed from (1, 0, 1).
    for (int i = 0; i < std::ssize(corners); ++i) corners[i] = place(Vector3(i & 1, i >> 1 & 1, i >> 2));
    return corners;
}

Corners ViewCorners(const Camera& camera, float widening = 1.0f) {
    return CornersOf([&](const Vector3& side) {
        const float depth = math::Lerp(camera.nearClipPlane(), camera.farClipPlane(), side.z);
        // Widening works about the centre at 0.5: a factor of 2 moves the sides from 0 and 1 to
        // -0.5 and 1.5.
        return camera.ViewportToWorldPoint({0.5f + (side.x - 0.5f) * widening, side.y, depth});
    });
}

void DrawEdges(Misc::Gizmos& gizmos, const Corners& corners, const Color& color) {
    for (size_t i = 0; i < corners.size(); ++i) {
        for (const size_t axis : {1, 2, 4}) {
            // Only the end with a clear bit draws, so no edge comes twice: corner 1 joins 3 and 5.
            if (!(i & axis)) gizmos.lines.push_back({corners[i], corners[i | axis], color});
        }
    }
}

}  // namespace

void Misc::DrawGizmosFrustum(Gizmos& gizmos, Ref<Camera> camera) {
    DrawEdges(gizmos, ViewCorners(*camera), Color::White());
}

void Misc::DrawGizmosFrustum2(Gizmos& gizmos, Ref<Camera> camera) {
    const Vector2 view = GetMainGameViewSize();
    // The height stays as it is, so the ratio of the two aspects is enough: 2 over 1.6 widens by
    // 1.25.
    DrawEdges(gizmos, ViewCorners(*camera, view.x / view.y / camera->aspect()), Color::White());
}

void Misc::DrawGizmosFrustum3(Gizmos& gizmos, Ref<Camera> camera, float cubeSize) {
    for (const Vector3& center : ViewCorners(*camera)) {
        DrawEdges(gizmos, CornersOf([&](const Vector3& side) { return center + (side - 0.5f) * cubeSize; }), kRed);
    }
}

void Misc::ObjectSender::DrawPath(Gizmos& gizmos, const Vector3& pivot, const Vector3& target, int count,
                                  const Color& color) const {
    const auto point = [&](int i) { return pivot + PointTowards(target, static_cast<float>(i) / count); };
    // A `count` below 2 skips the loop, so `point` never divides by zero.
    for (int i = 1; i < count; ++i) gizmos.lines.push_back({point(i - 1), point(i), color});
}

void Misc::ObjectSender::OnDrawGizmos(Gizmos& gizmos, const Vector3& pivot, int count, const Color& color,
                                      bool drawRay) const {
    DrawPath(gizmos, pivot, endPosition, count, color);
    if (!drawRay) return;
    gizmos.lines.push_back({pivot + beginPosition, pivot + beginPosition + beginDirection, kYellow});
    gizmos.lines.push_back({pivot + endPosition, pivot + endPosition + endDirection, kYellow});
}

void Misc::ObjectSender3DTo2D::OnDrawGizmos(Gizmos& gizmos, int count, const Color& color) const {
    DrawPath(gizmos, math::kZero, Target(), count, color);
}
