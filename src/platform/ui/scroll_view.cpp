/*
 * Scrolls a content rectangle within its view, along one axis, by moving the content itself. The
 * drag handlers move it at once, while `Settle` does one frame's work: it measures the speed of a
 * held list, lets a released one coast and spring back, and then places the thumb. Offsets run
 * from 0 at the start to `range()` at the end, and go beyond these only through a drag or a throw.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/clock.h"
#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"

namespace {

// Shares are for one frame.
constexpr float kSpeedKept = 0.95f;
constexpr float kSpeedKeptBeyondEnd = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kFingerSpeedShare = 0.4f;
constexpr float kPullBeyondEnd = 0.35f;
constexpr float kRestingSpeed = 20.0f;  // pixels a second
constexpr float kRestingGap = 0.5f;     // pixels
constexpr float kSmallestThumb = 0.08f;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Required("content", &ScrollView::m_content);
    schema.Optional("thumb", &ScrollView::m_thumb);
    schema.Optional("horizontal", &ScrollView::m_horizontal);
    schema.Command("ScrollToStart", &ScrollView::ScrollToStart);
}

void ScrollView::Validate() const {
    Widget::Validate();
    // `offset()` compares the content's local position with the view's own rectangle, which share
    // a space only between parent and child.
    if (m_content->parent() != transform()) Reject("`content` must be a child of the view");
}

void ScrollView::OnEnable() {
    Global<LiveList<ScrollView>>().Add(this);
}

void ScrollView::OnDisable() {
    Global<LiveList<ScrollView>>().Remove(this);
    // A view hidden under the finger gets no `OnEndDrag`, because `DispatchTouches` lets go of
    // hidden objects, so the drag has to end here.
    m_dragging = false;
    m_velocity = 0.0f;
}

// Read from the positions each time, not stored, so it follows changes made elsewhere. With the
// view's top at 300 and the content's at 340, a vertical list is at offset 40.
float ScrollView::offset() const {
    const Rect view = rectTransform()->rect();
    const Vector3& at = m_content->localPosition();
    return m_horizontal ? view.min.x - at.x - m_content->rect().min.x : at.y + m_content->rect().max.y - view.max.y;
}

void ScrollView::offset(float value) {
    MoveTo(std::clamp(value, 0.0f, range()));
    m_velocity = 0.0f;
}

float ScrollView::range() const {
    const Vector2 excess = m_content->size() - rectTransform()->size();
    // Contents smaller than the view give 0, which also keeps the bounds of the clamps in order.
    return std::max(0.0f, m_horizontal ? excess.x : excess.y);
}

bool ScrollView::IsMoving() const {
    return m_velocity != 0.0f || offset() < -kRestingGap || offset() > range() + kRestingGap;
}

// Does not clamp, since drags and throws pass the ends; callers set the limits.
void ScrollView::MoveTo(float value) {
    const float step = value - offset();
    if (step == 0.0f) return;
    m_content->anchoredPosition(m_content->anchoredPosition() + (m_horizontal ? Vector2(-step, 0) : Vector2(0, step)));
}

float ScrollView::Along(Vector2 screenPoint) const {
    // No origin is subtracted, so only the difference between two results means anything. The
    // floor prevents division by a zero scale.
    const Vector2 local = screenPoint / glm::max(Vector2(transform()->worldScale()), 1e-3f);
    return m_horizontal ? -local.x : local.y;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_dragging = true;
    m_velocity = 0.0f;
    m_lastOffset = offset();
    // Measured from the press, not from where the drag began, so the content catches up with the
    // travel spent on reaching the drag threshold.
    m_grip = m_lastOffset - Along(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = m_grip + Along(event.position);
    const float allowed = std::clamp(wanted, 0.0f, range());
    // Beyond an end the content follows at a reduced rate: a wanted offset of -100 becomes -35.
    MoveTo(allowed + (wanted - allowed) * kPullBeyondEnd);
}

void ScrollView::Settle() {
    float at = offset();
    if (m_dragging) {
        const float speed = (at - std::exchange(m_lastOffset, at)) / Clock::kFrameSeconds;
        // Blending smooths the throw, and a finger that rests before lifting loses it: 1000 falls
        // to 600, then 360.
        m_velocity = math::Lerp(m_velocity, speed, kFingerSpeedShare);
    } else {
        at += m_velocity * Clock::kFrameSeconds;
        const float beyond = at - std::clamp(at, 0.0f, range());
        // Only a list that the player has thrown springs back; one whose contents changed is set right at once.
        const bool springs = m_springing && std::abs(beyond) > kRestingGap;
        MoveTo(at - beyond * (springs ? kSpringBack : 1.0f));
        m_velocity *= beyond == 0.0f ? kSpeedKept : kSpeedKeptBeyondEnd;
        // Decay alone would approach zero without a clear stop, and `IsMoving` would stay true.
        if (std::abs(m_velocity) < kRestingSpeed) m_velocity = 0.0f;
    }
    m_springing = m_dragging || (m_springing && IsMoving());
    PlaceThumb();
}

void ScrollView::PlaceThumb() {
    if (!m_thumb) return;
    m_thumb->object()->SetActive(range() > 0.0f);
    // Also keeps the division by `range()` below from dividing by zero.
    if (range() <= 0.0f) return;
    const int axis = m_horizontal ? 0 : 1;
    const float length = std::max(kSmallestThumb, rectTransform()->size()[axis] / m_content->size()[axis]);
    const float progress = math::Clamp01(offset() / range());
    Vector2 min = m_thumb->layout().anchorMin;
    Vector2 max = m_thumb->layout().anchorMax;
    // Anchors count from the bottom, so vertical progress is reversed. A view of 400 over contents
    // of 1600 gives length 0.25; halfway down, the thumb spans 0.375 to 0.625.
    min[axis] = (m_horizontal ? progress : 1.0f - progress) * (1.0f - length);
    max[axis] = min[axis] + length;
    m_thumb->SetAnchors(min, max);
}
