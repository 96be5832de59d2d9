#pragma once

#include "foundation/base/scene_component.h"

class UIFillAmount;

/// The bar that follows the companion: the curse gauge.
class UIAishaHP : public SceneComponent {
public:
    static void Describe(Schema<UIAishaHP>& schema);

    /// Calls back when this empties the gauge, which happens once a run.
    void AddCurseValue(float value, Callback<> callback);
    void UpdateHp();

private:
    void Start() override { UpdateHp(); }

    Ref<UIFillAmount> HpFill;
};
