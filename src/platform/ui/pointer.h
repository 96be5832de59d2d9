#pragma once

#include "platform/scene/scene_event.h"
#include "platform/ui/widget.h"

/// One finger on the interface, in screen points.
struct PointerEvent {
    int finger = 0;
    Vector2 position;
    Vector2 delta;  // since the last frame
    Vector2 pressPosition;
};

// An enabled component with one of these interfaces makes its object's rectangle catch touches. A touch goes to the
// topmost object that catches it, and from there to the nearest object upwards that has a handler of each kind.

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// When the finger lifts, wherever it is, or when another object takes it over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifts on the object without having dragged.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The finger that pressed the object has left it, or has come back.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    /// False leaves the drag to an object further up.
    virtual bool WantsDrag() const { return true; }
    /// True takes on a finger that is already dragging when this comes up beneath it, after what it dragged went
    /// away: a card that asks for a drag counts the drag that brought it up.
    virtual bool TakesHeldDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every frame in which the finger moves, also in that of `OnBeginDrag`.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Passes the touches on its rectangle to calls wired in content. Those read the finger from `ui::CurrentPointer()`.
class PointerRelay : public Widget, public PointerHandler, public DragHandler {
public:
    static void Describe(Schema<PointerRelay>& schema);

    void OnPointerDown(const PointerEvent&) override { m_onDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { m_onUp.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { m_onClick.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { m_onExit.Invoke(); }
    bool WantsDrag() const override { return m_onBeginDrag || m_onDrag || m_onEndDrag; }
    bool TakesHeldDrag() const override { return m_takesHeldDrag; }
    void OnBeginDrag(const PointerEvent&) override { m_onBeginDrag.Invoke(); }
    void OnDrag(const PointerEvent&) override { m_onDrag.Invoke(); }
    void OnEndDrag(const PointerEvent&) override { m_onEndDrag.Invoke(); }

private:
    SceneEvent m_onDown;
    SceneEvent m_onUp;
    SceneEvent m_onClick;
    SceneEvent m_onExit;
    SceneEvent m_onBeginDrag;
    SceneEvent m_onDrag;
    SceneEvent m_onEndDrag;
    bool m_takesHeldDrag = false;
};

namespace ui {

/// How far a finger moves, in screen pixels, before it drags.
inline constexpr float kDragThreshold = 16.0f;

/// The least width and height, in screen pixels, within which a button or a slider answers a finger: about 9 mm on a
/// phone. A smaller control reaches out so far around its centre, not over a neighbour's own rectangle.
inline constexpr float kMinimumTouchSize = 122.0f;

/// The event that is being handled, or the last one.
const PointerEvent& CurrentPointer();
/// Whether the finger of `CurrentPointer` lies on the rectangle or within a finger's reach of it, whatever covers it: a
/// tap that went to a line which asks for a button can so count for the button too, where that shows only once the line
/// has gone.
bool CurrentPointerOn(const RectTransform& transform);
/// The topmost object that catches a touch at the point, or the nearest small control in front of it that reaches out
/// for it; empty when the touch would reach the world.
Ref<SceneObject> HitTest(Vector2 screenPoint);
/// Sends this frame's touches to their handlers; for the frame loop.
void DispatchTouches();

}  // namespace ui
