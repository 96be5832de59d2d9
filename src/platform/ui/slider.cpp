/*
 * Turns a pointer's place into a value, and the value into anchors. Pointer events pass through
 * `Follow` to `value`, which stores the result, redraws through `Show` and then raises the events.
 */
#include "platform/ui/slider.h"

void Slider::Describe(Schema<Slider>& schema) {
    schema.Optional("fill", &Slider::m_fill);
    schema.Optional("handle", &Slider::m_handle);
    schema.Optional("min", &Slider::m_min);
    schema.Optional("max", &Slider::m_max);
    schema.Optional("value", &Slider::m_value);
    schema.Optional("wholeNumbers", &Slider::m_wholeNumbers);
    schema.Optional("interactable", &Slider::m_interactable);
    schema.Optional("onValueChanged", &Slider::m_wiredChange);
}

void Slider::Validate() const {
    Widget::Validate();
    if (m_min >= m_max) Reject("`min` must be below `max`");
    if (m_value < m_min || m_value > m_max) Reject("`value` must lie between `min` and `max`");
}

void Slider::value(float wanted) {
    const float next = std::clamp(m_wholeNumbers ? std::round(wanted) : wanted, m_min, std::max(m_min, m_max));
    // A NaN passes through the clamp and equals nothing, so it needs its own test.
    if (next == m_value || std::isnan(next)) return;
    m_value = next;
    Show();
    // A wired handler may destroy this slider, so `self` is tested before the member event is
    // touched.
    const Ref<Slider> self = this;
    m_wiredChange.Invoke(next);
    if (self) onValueChanged(next);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    // `value` returns early when the old value still fits. Going from 0..10 to 0..20, a 5 stays 5
    // but its handle must move from a half to a quarter.
    Show();
    value(m_value);
}

void Slider::Follow(const PointerEvent& event) {
    if (!m_interactable) return;
    const Ref<RectTransform> rail = m_handle ? m_handle->parent()->rectTransform() : rectTransform();
    const Rect span = rail->screenRect();
    value(math::Lerp(m_min, m_max, math::InverseLerp(span.min.x, span.max.x, event.position.x)));
}

void Slider::Show() {
    const float share = math::InverseLerp(m_min, m_max, m_value);
    if (m_fill) m_fill->SetAnchors({0.0f, m_fill->layout().anchorMin.y}, {share, m_fill->layout().anchorMax.y});
    if (m_handle)
        m_handle->SetAnchors({share, m_handle->layout().anchorMin.y}, {share, m_handle->layout().anchorMax.y});
}
