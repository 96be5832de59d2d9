/*
 * Fills a chat bubble with a localized line and its speaker's picture, and scales it up when it is
 * enabled.
 */
#include "battle_ui/tutorials/ui_slot_tuto_chat.h"

#include "battle_ui/popup/ui_helpers.h"

namespace {
constexpr float kPopFromScale = 0.1f;
constexpr float kPopSeconds = 0.2f;
}  // namespace

void UISlotTutoChat::Describe(Schema<UISlotTutoChat>& schema) {
    schema.Required("icon", &UISlotTutoChat::icon);
    schema.Required("sprites", &UISlotTutoChat::sprites);
    schema.Required("textMessage", &UISlotTutoChat::textMessage);
    schema.Required("rectTrans", &UISlotTutoChat::rectTrans);
}

void UISlotTutoChat::SetData(std::string_view key, CommonDefine::CharacterType etype) {
    textMessage->text(Localized(key));
    // Every type other than APRO gets the second sprite.
    icon->sprite(sprites[etype == CommonDefine::CharacterType::APRO ? 0 : 1]);
}

void UISlotTutoChat::OnEnable() {
    // Back to a tenth of its size first: a bubble shown again would otherwise already stand at
    // full scale and not pop.
    _localScale({kPopFromScale, kPopFromScale, 0.0f});
    tween::Scale(transform(), 1.0f, kPopSeconds).SetEase(Ease::Linear);
}
