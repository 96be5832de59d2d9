#pragma once

#include "platform/ui/pointer.h"

/// Shows its child `content` through its own rectangle, and lets a finger or the mouse wheel move it along one axis.
/// It glides and springs back in real time, so it works while the game is paused.
class ScrollView : public RectClip, public DragHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    Ref<RectTransform> content() const { return m_content; }
    bool horizontal() const { return m_horizontal; }
    /// How far the content is scrolled from its top or left end, in pixels.
    float offset() const;
    void offset(float value);
    /// The largest offset; 0 when everything fits.
    float range() const;
    bool IsMoving() const;
    void ScrollToStart() { offset(0.0f); }

    void Validate() const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_dragging = false; }

    /// Glides on, after the content has been laid out; for the frame loop.
    void Settle();

private:
    void OnEnable() override;
    void OnDisable() override;
    void MoveTo(float value);
    float Along(Vector2 screenPoint) const;
    void PlaceThumb();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_thumb;  // optional; spans the visible share of its parent
    bool m_horizontal = false;
    bool m_dragging = false;
    bool m_springing = false;
    float m_grip = 0.0f;
    float m_lastOffset = 0.0f;
    float m_velocity = 0.0f;
};
