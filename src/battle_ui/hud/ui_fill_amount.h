#pragma once

#include "platform/engine.h"

class Image;

/// A bar that shows its value by its width. The width that it has at first use is the full one.
class UIFillAmount : public Component {
public:
    static void Describe(Schema<UIFillAmount>& schema);

    void SetFillAmount(float value);

private:
    Ref<Image> fillAmount;
    Ref<RectTransform> rectTr;  // by default its own
    float m_fMaxValue = 0.0f;
};
