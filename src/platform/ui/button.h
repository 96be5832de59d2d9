#pragma once

#include "platform/ui/pointer.h"

/// Its rectangle takes taps. While it is pressed it is drawn smaller and darker with all its descendants, and while it
/// is not interactable, or only dimmed, grey.
class Button : public Widget, public PointerHandler {
public:
    static void Describe(Schema<Button>& schema);

    bool interactable() const { return m_interactable; }
    void interactable(bool value) { m_interactable = value; }
    bool pressed() const { return m_pressed; }
    /// Looks out of use while it still takes taps, so that a tap can be answered with why it does nothing now.
    bool dimmed() const { return m_dimmed; }
    void dimmed(bool value) { m_dimmed = value; }
    /// Does what a tap does, unless the button is switched off or not interactable.
    void Click();

    void Affect(Appearance& appearance) const override;
    void OnPointerDown(const PointerEvent&) override { m_pressed = true; }
    void OnPointerUp(const PointerEvent&) override { m_pressed = false; }
    void OnPointerExit(const PointerEvent&) override { m_pressed = false; }
    void OnPointerEnter(const PointerEvent&) override { m_pressed = true; }
    void OnPointerClick(const PointerEvent&) override { Click(); }

    /// `button->onClick.Subscribe(Bind(this, &Shop::Buy))`. Raised after the calls that content wires as `onClick`.
    Event<> onClick;

protected:
    void OnDisable() override { m_pressed = false; }

private:
    SceneEvent m_wiredClick;
    bool m_interactable = true;
    bool m_pressedLook = true;  // off for one that covers the screen
    bool m_pressed = false;
    bool m_dimmed = false;
};
