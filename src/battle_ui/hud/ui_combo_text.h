#pragma once

#include <array>

#include "foundation/base/scene_component.h"

class AproPlayer;
class Image;
class Text;

/// Counts the fighter's hits while they follow each other closely. Every tenth gives stamina, and may ready his burst.
class UIComboText : public SceneComponent {
public:
    static void Describe(Schema<UIComboText>& schema);

    /// `callback` readies the burst.
    void ShowComboCount(Callback<> callback);
    /// The count that shows; 0 while no combo runs.
    int count() const { return _activeSelf() ? m_count : 0; }
    /// Hides the counter without ending the combo.
    void Veil(bool veiled);

private:
    void OnEnable() override;
    void Start() override;

    void ShowCount();
    void EndCombo();

    Ref<Text> textCombo;
    Ref<Image> FillAmount;
    Tween mySequence;
    bool isStart = false;
    Vector2 curSiez{160.0f, 12.0f};
    std::array<int, 2> arryActiveSkill{65, 35};  // weights: nothing, a burst
    int m_count = 0;
    Ref<AproPlayer> m_isApro;
};
