#pragma once

#include <queue>

#include "battle_ui/popup/base_popup.h"

class UISlotMakeMaterial;

/// Lists the materials that the account holds.
class UIPanelPopupGoods : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupGoods>& schema);

    void SetData();
    void Close() override;

private:
    Ref<UISlotMakeMaterial> slotMaterial;  // the original of the entries
    Ref<Transform> grid;
    Ref<SceneObject> objEmpty;
    std::queue<Ref<UISlotMakeMaterial>> m_queueInActive;
    std::queue<Ref<UISlotMakeMaterial>> m_queueActive;
};
