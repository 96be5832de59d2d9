#pragma once

#include "foundation/base/scene_component.h"

/// The bar that follows the fighter: HP, stamina, debuffs and the sign of a ready burst.
class UIPlayerHP : public SceneComponent {
public:
    void Init();
    void UpdateHp();
    void UpdateStamina();
    void UpdateDebuff();
    void BurstActive(bool isActive);
};
