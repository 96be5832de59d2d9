/*
 * Places a rectangle relative to its parent's from anchors, pivot, anchored position and size
 * delta. The setters change that layout and end in `Arrange`, which derives the local position and
 * size and passes a changed rectangle on to the children. In the other direction,
 * `OnLocalPositionSet` derives the anchored position from a position that was set directly.
 */
#include "platform/scene/rect_transform.h"

#include <fmt/format.h>

#include "platform/scene/scene_object.h"

namespace {

struct NamedAnchor {
    std::string_view name;
    // The lower anchor's x and y, then the upper anchor's, as fractions of the parent from its
    // bottom left.
    Vector4 corners;
};

constexpr NamedAnchor kAnchors[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},
    {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},
    {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},
    {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
    {"stretch-top", {0, 1, 1, 1}},
    {"stretch-middle", {0, 0.5f, 1, 0.5f}},
    {"stretch-bottom", {0, 0, 1, 0}},
    {"stretch-left", {0, 0, 0, 1}},
    {"stretch-center", {0.5f, 0, 0.5f, 1}},
    {"stretch-right", {1, 0, 1, 1}},
};

Vector4 ReadAnchor(const Node& node) {
    if (node.IsList())
        return node.items().size() == 2 ? Vector4(node.As<Vector2>(), node.As<Vector2>()) : node.As<Vector4>();
    for (const NamedAnchor& anchor : kAnchors) {
        if (anchor.name == node.text()) return anchor.corners;
    }
    node.Fail(fmt::format("'{}' is no anchor", node.text()));
}

}  // namespace

RectTransform::Layout RectTransform::Layout::Read(const Node& node) {
    node.AllowOnly({"anchor", "pivot", "position", "size", "margins"});
    // Without an anchor, a node that gives a size is centred, and one that gives none fills its
    // parent.
    const Vector4 anchor = node["anchor"] ? ReadAnchor(node["anchor"])
                           : node["size"] ? Vector4(0.5f)
                                          : Vector4(0, 0, 1, 1);
    Layout layout;
    layout.anchorMin = {anchor.x, anchor.y};
    layout.anchorMax = {anchor.z, anchor.w};
    // The pivot defaults to the middle of the anchors, so "top" gets (0.5, 1) and hangs from the
    // top edge.
    layout.pivot = node.Get("pivot", (layout.anchorMin + layout.anchorMax) * 0.5f);
    layout.anchoredPosition = node.Get("position", Vector2());
    layout.sizeDelta = node.Get("size", Vector2());
    const Vector4 margins = node.Get("margins", Vector4());
    for (int axis = 0; axis < 2; ++axis) {
        // Margins count only on a stretched axis, where they replace the size and shift the
        // position. Their order is left, bottom, right, top. With left 10, right 30 and pivot 0.5,
        // the size delta is -40 and the position 10 - 20 = -10.
        if (layout.anchorMin[axis] == layout.anchorMax[axis]) continue;
        layout.sizeDelta[axis] = -margins[axis] - margins[axis + 2];
        layout.anchoredPosition[axis] += margins[axis] + layout.sizeDelta[axis] * layout.pivot[axis];
    }
    return layout;
}

void RectTransform::layout(const Layout& value) {
    m_layout = value;
    Arrange();
}

void RectTransform::anchoredPosition(Vector2 value) {
    m_layout.anchoredPosition = value;
    Arrange();
}

void RectTransform::sizeDelta(Vector2 value) {
    m_layout.sizeDelta = value;
    Arrange();
}

void RectTransform::pivot(Vector2 value) {
    m_layout.pivot = value;
    Arrange();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_layout.anchorMin = min;
    m_layout.anchorMax = max;
    Arrange();
}

Vector2 RectTransform::offsetMin() const {
    return m_layout.anchoredPosition - m_layout.sizeDelta * m_layout.pivot;
}

void RectTransform::offsetMin(Vector2 value) {
    // The opposite offset is read before anything changes, so that edge stays where it is.
    SetOffsets(value, offsetMax());
}

Vector2 RectTransform::offsetMax() const {
    return offsetMin() + m_layout.sizeDelta;
}

void RectTransform::offsetMax(Vector2 value) {
    SetOffsets(offsetMin(), value);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    m_layout.sizeDelta = max - min;
    // The inverse of `offsetMin`: offsets 10 and 110 with pivot 0.5 give size delta 100 and
    // position 60, and 60 - 50 is 10 again.
    m_layout.anchoredPosition = min + m_layout.sizeDelta * m_layout.pivot;
    Arrange();
}

void RectTransform::size(Vector2 value) {
    // Takes off the part that the anchors contribute and `Arrange` adds back: 300 wide in a parent
    // of 400, stretched fully, stores -100. A later change of the parent's size therefore still
    // changes this one.
    sizeDelta(value - ParentRect().size() * (m_layout.anchorMax - m_layout.anchorMin));
}

Rect RectTransform::screenRect() const {
    const Rect local = rect();
    // An upright box around the transformed rectangle, so a rotated one gets a box larger than
    // itself.
    const Bounds box = Bounds{Vector3(local.min, 0.0f), Vector3(local.max, 0.0f)}.Transformed(localToWorld());
    return {Vector2(box.min), Vector2(box.max)};
}

Rect RectTransform::ParentRect() const {
    const Ref<RectTransform> above = parent() ? parent()->rectTransform() : nullptr;
    // Without a parent that has a rectangle, the whole screen takes its place.
    return above ? above->rect() : Rect{{}, {kScreenWidth, kScreenHeight}};
}

Vector2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    // The pivot picks the spot between the anchors: for 0.25 and 0.75 across 400, pivot 0 gives
    // 100 and pivot 0.5 gives 200.
    return parentRect.min + parentRect.size() * glm::mix(m_layout.anchorMin, m_layout.anchorMax, m_layout.pivot);
}

void RectTransform::OnLocalPositionSet() {
    // Keeps the layout in step, or the next `Arrange` would move the object back.
    m_layout.anchoredPosition = Vector2(localPosition()) - AnchorPoint(ParentRect());
}

void RectTransform::Arrange() {
    const Rect parentRect = ParentRect();
    Place(Vector3(AnchorPoint(parentRect) + m_layout.anchoredPosition, localPosition().z));
    m_size = parentRect.size() * (m_layout.anchorMax - m_layout.anchorMin) + m_layout.sizeDelta;
    // Must follow the new `m_size`. Children depend on this rectangle alone, so the descent stops
    // where it is unchanged, as after a mere move.
    if (std::exchange(m_arranged, rect()) == rect()) return;
    for (Transform* child : children()) {
        if (const Ref<RectTransform> childRect = child->rectTransform()) childRect->Arrange();
    }
}
