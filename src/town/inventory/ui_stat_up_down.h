#pragma once

#include <string_view>

#include "platform/engine.h"

class Text;
class UIFillAmount;

/// A combat value with its bar.
class UIStatUpDown : public Component {
public:
    static void Describe(Schema<UIStatUpDown>& schema);

    void SetData(float value, float fill);
    /// Leaves the bar as it is.
    void SetData(float value, std::string_view caption);
    /// Shows the caption when the value has changed.
    void ActiveAni(float value, std::string_view caption);

private:
    Ref<Text> text;
    Ref<Text> stattext;
    Ref<RectTransform> rectTr;
    Ref<SceneObject> objUpArrow;
    Ref<SceneObject> objDownArrow;
    Ref<UIFillAmount> fillAmount;
    float m_curValue = 0.0f;
};
