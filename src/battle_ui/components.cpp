#include "battle_ui/components.h"

#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_panel_popup_loading.h"
#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "battle_ui/popup/ui_slot_bases.h"
#include "battle_ui/title/popup_cloud.h"
#include "battle_ui/title/popup_languae.h"
#include "battle_ui/title/popup_notify.h"

void RegisterBattleUi(ComponentRegistry& registry) {
    registry.Add<PopupUI, BasePopup, UIPanelPopupLoading, UIPanelPopupNotify>();
    registry.Add<UIScrollerSlotBase, UISlotBase, UISlotBuff>();
    registry.Add<PopupCloud, PopupLanguae, PopupNotify>();
}
