/*
 * Projects figures and world texts through a camera into screen points and upright boxes.
 * `FigureOf` first measures the figure's meshes, then projects its feet, head and middle and
 * builds the box from those points. `FigureBoxes` repeats this over a list and keeps the boxes
 * that exist.
 */
#include "foundation/common/figure_on_screen.h"

#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"

namespace {

constexpr float kStandInMetres = 1.9f;  // the height of a figure whose body has not loaded
constexpr float kStandInGirth = 0.5f;   // of its height

/// The bodies' extent at rest, in the world, below and beside the figure's place.
struct Extent {
    float height = 0.0f;
    float girth = 0.0f;  // across, in metres
};

// Unites the world bounds of the enabled bodies. They come from the shared mesh and not from the
// current pose, so an animation does not change the measured size.
Extent ExtentOf(const Transform& figure) {
    std::optional<Bounds> all;
    for (const Ref<SkinnedMeshRenderer>& body : figure.object()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (!body->isActiveAndEnabled() || !body->sharedMesh()) continue;
        const Bounds rest = body->sharedMesh()->bounds.Transformed(body->transform()->localToWorld());
        all = all ? Bounds{glm::min(all->min, rest.min), glm::max(all->max, rest.max)} : rest;
    }
    if (!all) return {kStandInMetres, kStandInMetres * kStandInGirth};
    const Vector3 size = all->size();
    // Height counts from the figure's own position, so anything below it adds nothing. The
    // narrower horizontal side is the girth: bounds of 1.8 by 0.6 m give 0.6, so a long reach
    // along one axis does not widen the figure.
    return {all->max.y - figure.position().y, std::min(size.x, size.z)};
}

}  // namespace

std::optional<FigureOnScreen> FigureOf(const Camera& camera, const Transform& figure, const Vector3& moved) {
    const Extent extent = ExtentOf(figure);
    const Vector3 feet = figure.position() + moved;
    const Vector3 low = camera.WorldToScreenPoint(feet);
    const Vector3 high = camera.WorldToScreenPoint(feet + Vector3(0.0f, extent.height, 0.0f));
    // `z` is the depth in front of the camera; a point at or behind it has no usable screen
    // position.
    if (low.z <= 0.0f || high.z <= 0.0f) return std::nullopt;
    // Across the figure, at its middle, as the camera sees it from there.
    const Vector3 middle = feet + Vector3(0.0f, extent.height / 2.0f, 0.0f);
    // Stepping along the camera's right shows the full girth from whichever side the camera looks.
    const Vector3 side = camera.transform()->right() * (extent.girth / 2.0f);
    const float halfWidth = glm::distance(Vector2(camera.WorldToScreenPoint(middle + side)),
                                          Vector2(camera.WorldToScreenPoint(middle - side))) /
                            2.0f;
    // The head can project beside or below the feet, so the corners take the smaller and larger of
    // both. With x at 100 and 110 and a half width of 20, the box runs from 80 to 130.
    return FigureOnScreen{Vector2(low), Vector2(high),
                          Rect{{std::min(low.x, high.x) - halfWidth, std::min(low.y, high.y)},
                               {std::max(low.x, high.x) + halfWidth, std::max(low.y, high.y)}}};
}

float OverlapArea(const Rect& a, const Rect& b) {
    // Clamped per axis, because two negative gaps would multiply to a positive area: -3 by -2
    // would count as 6.
    const Vector2 size = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vector2(0.0f));
    return size.x * size.y;
}

std::vector<Rect> FigureBoxes(const Camera& camera, std::span<const Ref<Transform>> figures) {
    std::vector<Rect> boxes;
    for (const Ref<Transform>& figure : figures) {
        // Skipped figures leave no gap, so a box's index need not match its figure's.
        if (!figure || !figure->object()->activeInHierarchy()) continue;
        if (const std::optional<FigureOnScreen> seen = FigureOf(camera, *figure)) boxes.push_back(seen->box);
    }
    return boxes;
}

std::optional<Rect> TextOnScreen(const Camera& camera, const TextMesh& text) {
    // Starts inside out, so the first corner sets both ends.
    Rect box{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vector3& corner : text.Corners()) {
        const Vector3 point = camera.WorldToScreenPoint(corner);
        if (point.z <= 0.0f) return std::nullopt;
        box = {glm::min(box.min, Vector2(point)), glm::max(box.max, Vector2(point))};
    }
    return box;
}
