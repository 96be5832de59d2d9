/*
 * Reacts to heroes walking into colliders: one component posts a localized line to the hero's own
 * feed, the other drains the companion.
 */
#include "dungeon/events/contact_events.h"

#include "battle_ui/hud/battle_system_message.h"
#include "dungeon/objects/object_support.h"
#include "foundation/device/localize_manager.h"

void EventBattleMessage::Describe(Schema<EventBattleMessage>& schema) {
    schema.Required("strBattleMessage", &EventBattleMessage::strBattleMessage);
    schema.Optional("messageType", &EventBattleMessage::messageType);
    schema.Required("boxCol", &EventBattleMessage::boxCol);
}

void EventBattleMessage::Start() {
    // Chosen once from messageType, so a later change of that field would not alter whom the box
    // listens for.
    m_tag = IsApros() ? CommonDefine::TagApro : CommonDefine::TagAisha;
    boxCol->isTrigger(IsApros());
}

void EventBattleMessage::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(m_tag)) return;
    const std::string text = LocalizeManager::Instance()->GetUIValue(strBattleMessage);
    const Ref<BattleSystemMessage> feed = BattleSystemMessage::Instance();
    IsApros() ? feed->ShowMessageApro(text) : feed->ShowMessageAisha(text);
    // With the box off no further entry arrives, which keeps the line from being shown twice.
    boxCol->enabled(false);
}

void ShadowHoleEvent::OnTriggerEnter(Ref<Collider> other) {
    if (objects::IsAisha(other)) objects::Aisha()->SoulVamp();
}
