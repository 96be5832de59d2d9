#pragma once

#include <array>

#include "foundation/base/scene_component.h"

class Image;
class UIFillAmount;

/// The bar that follows the fighter: HP, stamina, debuffs and the sign of a ready burst.
class UIPlayerHP : public SceneComponent {
public:
    static void Describe(Schema<UIPlayerHP>& schema);

    void Init();
    void UpdateHp();
    void UpdateStamina();
    void UpdateDebuff();
    void BurstActive(bool isActive);

private:
    Ref<Image> burst;
    Ref<UIFillAmount> HpFill;
    Ref<UIFillAmount> StaminaFill;
    std::array<Ref<SceneObject>, 4> DebuffImage;  // poison, bleeding, held, weakened
    Tween mySequence;
    float m_maxStamina = 0.2f;  // the share of the bar that one point fills
};
