/*
 * Lets the fighter use an object through the HUD button, and supplies the steps that such actions
 * share. Entering the volume binds the button to the virtual `ActiveEvent`, and leaving hides it.
 * Overrides call the base first, which runs `Begin`, and then do their own deed. The joystick
 * stays off until `End` or the object itself turns it on again. The hint routines run apart from
 * this and only watch where the fighter is.
 */
#include "dungeon/objects/object_trigger.h"

#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/popup/ui_helpers.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/base/yield_instruction_cache.h"
#include "foundation/common/utility.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster_manager.h"
#include "platform/physics/collider.h"

namespace {

constexpr float kHintRange = 7.0f;         // metres from the volume's middle
constexpr float kFirstHintSeconds = 6.0f;  // spent near it, out of a scripted moment
constexpr float kHintRepeatSeconds = 12.0f;

}  // namespace

void ObjectTrigger::Describe(Schema<ObjectTrigger>& schema) {
    schema.Command("ActiveEvent", &ObjectTrigger::ActiveEvent);
}

void ObjectTrigger::OnTriggerEnter(Ref<Collider> other) {
    // The offer is decided on entering only: an object that becomes usable while he stands inside
    // shows its button when he next walks in.
    if (!other->CompareTag(CommonDefine::TagApro) || !IsOffered()) return;
    UIGameManager::Instance()->BtnEvent(Bind(this, &ObjectTrigger::ActiveEvent), UsedThing(), DeedKey());
}

void ObjectTrigger::OnTriggerExit(Ref<Collider> other) {
    if (other->CompareTag(CommonDefine::TagApro)) UIGameManager::Instance()->BtnEventHide();
}

void ObjectTrigger::ActiveEvent() {
    object_action::Begin(transform());
}

Routine ObjectTrigger::IDelayCorutine(float delayTime, Callback<> callback) {
    return object_action::After(delayTime, callback);
}

void object_action::Begin(Ref<Transform> target) {
    UIGameManager::Instance()->BtnEventHide();
    UIGameManager::Instance()->ActiveJoySick(false);
    InGameManager::Instance()->m_Player->LookAt(target);
    InGameManager::Instance()->m_Aisha->TrackingHold(false);
}

void object_action::End() {
    InGameManager::Instance()->m_Player->StoryEventAni(AproPlayer::StoryAniType::End);
    UIGameManager::Instance()->ActiveJoySick(true);
}

Routine object_action::After(float seconds, Callback<> callback) {
    co_await YieldInstructionCache::WaitForSeconds(seconds);
    Utility::SafeInvoke(callback);
}

Routine object_action::HintWhileNear(Ref<BoxCollider> volume, std::string key) {
    // The spot is worked out once, so the hint does not follow a volume that moves later.
    const Vector3 spot = math::Flat(volume->transform()->TransformPoint(volume->center()));
    // The reference is tested before it is used, so the routine also ends when the volume is gone.
    return HintWhileNear(spot, std::move(key), [volume] { return volume && volume->enabled(); });
}

Routine object_action::HintWhileNear(Vector3 spot, std::string key, std::function<bool()> wanted) {
    spot = math::Flat(spot);
    float waited = 0.0f;
    // Both times count only the seconds spent near the spot. A player who stays hears the hint at
    // 6 seconds, then at 18 and 30; walking away pauses the count without resetting it.
    float due = kFirstHintSeconds;
    while (wanted()) {
        // The wait comes before the checks, so each `continue` below still gives up the frame
        // instead of spinning.
        co_await Wait::NextFrame();
        const Ref<AproPlayer> apro = InGameManager::Instance()->m_Player;
        if (!apro || apro->curState() == AproPlayer::PlayerState::Story) continue;
        if (MonsterManager::Instance()->IsBattle) continue;
        if (glm::distance(math::Flat(apro->_position()), spot) > kHintRange) continue;
        waited += Clock::deltaTime();
        // The condition is asked again because it may have changed during the wait, and a hint for
        // a finished object would be wrong.
        if (waited < due || !wanted()) continue;
        if (const Ref<BattleSystemMessage> feed = BattleSystemMessage::Instance_noneCreate()) {
            feed->ShowMessageAisha(Localized(key));
        }
        // This moves on even when there was no feed to show the text, so a missed hint is not made
        // up for at once.
        due = waited + kHintRepeatSeconds;
    }
}
