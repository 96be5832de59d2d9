/*
 * Steps through the conversation one line per click, then fades the picture out and closes.
 */
#include "battle_ui/tutorials/ui_panel_popup_ghoul_message.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "platform/ui/image.h"

namespace {
constexpr float kFadeSeconds = 1.0f;
}

void UIPanelPopupGhoulMessage::Describe(Schema<UIPanelPopupGhoulMessage>& schema) {
    schema.Inherit<BasePopupTutoTown>();
    schema.Required("images", &UIPanelPopupGhoulMessage::images);
}

void UIPanelPopupGhoulMessage::OnClickNext() {
    if (!IsLastLine()) return AddSlot();
    // Clicks during the fade do nothing; otherwise each would start another fade, with a Close of
    // its own.
    if (m_fade) return;
    UIGameManager::Instance()->ActiveJoySick(false);
    m_fade = tween::Fade(images, 0.0f, kFadeSeconds).OnComplete(Bind(this, &UIPanelPopupGhoulMessage::Close));
}
