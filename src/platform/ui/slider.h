#pragma once

#include "platform/ui/pointer.h"

/// A value chosen from left to right. `fill` is stretched and `handle` moved across their parents' rectangles.
class Slider : public Widget, public PointerHandler, public DragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    float value() const { return m_value; }
    /// Clamps, and raises the events when the value changes.
    void value(float wanted);
    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    void SetRange(float min, float max);
    bool interactable() const { return m_interactable; }
    void interactable(bool isInteractable) { m_interactable = isInteractable; }

    void Validate() const override;
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

    Event<float> onValueChanged;

private:
    void OnEnable() override { Show(); }
    void Follow(const PointerEvent& event);
    void Show();

    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
    SceneEvent m_wiredChange;
    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
    bool m_interactable = true;
};
