#pragma once

#include "battle_ui/popup/popup_ui.h"
#include "foundation/profile/user_data.h"

/// Explains one of the active curses.
class UIPanelPopupToolTipCurse : public BasePopup {
public:
    void SetData(int index, const std::remove_cvref_t<decltype(UserData::GetDicCurse())>& dicCurse);
};

/// Explains one of the companion's buffs.
class UIPanelPopupToolTipBuff : public BasePopup {
public:
    void SetData(uint32_t id);
};
