#pragma once

#include "battle_ui/popup/base_popup.h"

/// Offers the fighter his health back between two floors.
class UIPanelPopupHP : public BasePopup {
public:
    void SetData();
};
