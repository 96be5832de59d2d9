#pragma once

#include "battle_ui/popup/base_popup.h"
#include "battle_ui/run_popups/result_slots.h"

class Button;
class Text;

/// Ends a run in which the fighter fell. He keeps what dropped.
class UIPanelPopupGameOver : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupGameOver>& schema);
    void Validate() const override;

    void SetData();
    void SceneChange();

private:
    void Start() override;
    void OnDisable() override;

    Ref<Text> Warring;
    Ref<Button> btnNext;
    Ref<Button> btnRestart;
    Ref<UISlotResultDropItem> slotDropItem;
    Ref<Transform> gridItem;
    bool m_isRunOpen = false;  // the drops are handed over, but the run is not cleared and saved yet
};
