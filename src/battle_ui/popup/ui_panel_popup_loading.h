#pragma once

#include "battle_ui/popup/base_popup.h"

/// Covers the screen while the game waits. Its template turns the icon.
class UIPanelPopupLoading : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupLoading>& schema) {
        schema.Inherit<BasePopup>();
        schema.Required("trIcon", &UIPanelPopupLoading::trIcon);
    }

private:
    Ref<RectTransform> trIcon;
};
