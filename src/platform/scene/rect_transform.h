#pragma once

#include "platform/scene/transform.h"

/// The transform of an interface object: a rectangle anchored to its parent's. One without a rectangle above it is
/// anchored to the screen, so the world position of every interface object is a screen point.
class RectTransform : public Transform {
public:
    struct Layout {
        Vector2 anchorMin{0.5f};  // fractions of the parent's rectangle
        Vector2 anchorMax{0.5f};
        Vector2 pivot{0.5f};        // fraction of this rectangle
        Vector2 anchoredPosition;   // of the pivot, from the anchors
        Vector2 sizeDelta{100.0f};  // the size beyond the span of the anchors

        /// Reads a template's `rect`; docs/content.md lists the keys.
        static Layout Read(const Node& node);
    };

    const Layout& layout() const { return m_layout; }
    void layout(const Layout& value);

    Vector2 anchoredPosition() const { return m_layout.anchoredPosition; }
    void anchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return m_layout.sizeDelta; }
    void sizeDelta(Vector2 value);
    Vector2 pivot() const { return m_layout.pivot; }
    void pivot(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);

    /// From the lower left anchor to the lower left corner.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 value);
    /// From the upper right anchor to the upper right corner.
    Vector2 offsetMax() const;
    void offsetMax(Vector2 value);

    Vector2 size() const { return m_size; }
    /// Sets `sizeDelta` so that the rectangle has this size under its present anchors.
    void size(Vector2 value);
    /// In the object's own space, whose origin is the pivot.
    Rect rect() const { return {-m_layout.pivot * m_size, (1.0f - m_layout.pivot) * m_size}; }
    /// The box around the rectangle on the screen.
    Rect screenRect() const;

private:
    void OnLocalPositionSet() override;
    void OnParentChanged() override { Arrange(); }

    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parentRect) const;
    void SetOffsets(Vector2 min, Vector2 max);
    void Arrange();

    Layout m_layout;
    Vector2 m_size{100.0f};
    Rect m_arranged;  // the rectangle that the children were last fitted to
};
