/*
 * Runs a button's click and changes how it is drawn, according to whether it is interactable,
 * dimmed or pressed.
 */
#include "platform/ui/button.h"

namespace {

constexpr Color kPressedTint{0.78f, 0.78f, 0.78f};
constexpr Color kDisabledTint{0.5f, 0.5f, 0.5f};  // plainly out of use beside its neighbours
constexpr float kDisabledGrey = 0.9f;
constexpr float kPressedInset = 10.0f;  // pixels off the longer side

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Optional("onClick", &Button::m_wiredClick);
    schema.Optional("interactable", &Button::m_interactable);
    schema.Optional("pressedLook", &Button::m_pressedLook);
    schema.Command("Click", &Button::Click);
}

void Button::Click() {
    if (!isActiveAndEnabled() || !m_interactable) return;
    // A wired call may destroy the button, so the reference is tested before `onClick` is touched.
    const Ref<Button> self = this;
    m_wiredClick.Invoke();
    if (self) onClick();
}

void Button::Affect(Appearance& appearance) const {
    if (!m_pressedLook) return;
    if (!m_interactable || m_dimmed) {
        appearance.tint = appearance.tint * kDisabledTint;
        appearance.grey = kDisabledGrey;
    } else if (m_pressed) {
        const Rect rect = rectTransform()->screenRect();
        // A 200 by 50 button shrinks to 0.95; the floor of 100 keeps a tiny one from going below
        // 0.9.
        const float zoom = 1.0f - kPressedInset / std::max({rect.size().x, rect.size().y, 10.0f * kPressedInset});
        appearance.tint = appearance.tint * kPressedTint;
        // Needs the zoom from before the next line changes it; the shift keeps the centre in
        // place.
        appearance.shift += rect.center() * appearance.zoom * (1.0f - zoom);
        appearance.zoom *= zoom;
    }
}
