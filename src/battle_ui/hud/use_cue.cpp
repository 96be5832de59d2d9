/*
 * Places one marker each frame, after the HUD has settled what is used or offered. LateUpdate
 * chooses: a thing just used comes first, for a short while, and otherwise the thing that the
 * context button offers. PlaceOver projects the thing to the screen, draws the marker and reports
 * whether it could. The hint goes to the message feed, and a use of the button before it makes it
 * needless.
 */
#include "battle_ui/hud/use_cue.h"

#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/popup/ui_helpers.h"
#include "platform/indicator/indicator.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace {

constexpr float kMarkerBob = 12.0f;  // pixels
constexpr float kMarkerBobPerSecond = 1.5f;
constexpr float kUsedGrowth = 0.35f;  // of the marker's size, at the press, shrinking back as it stays
constexpr const char* kHintKey = "UI_USE_HINT";

}  // namespace

void UseCue::Describe(Schema<UseCue>& schema) {
    schema.Required("arrow", &UseCue::arrow);
    schema.Required("verb", &UseCue::verb);
    schema.Optional("color", &UseCue::color);
}

void UseCue::Start() {
    arrow->Show(false);
}

void UseCue::LateUpdate() {
    const Ref<UIGameManager> hud = UIGameManager::Instance_noneCreate();
    if (!hud) return arrow->Show(false);
    if (const Ref<Transform> used = hud->TakeUsedThing()) {
        m_used = used;
        m_usedFor = 0.0f;
        // A player who has found the key needs no telling on this floor.
        m_toldThisFloor = true;
    }
    if (m_used) {
        m_usedFor += Clock::deltaTime();
        // Falls evenly from 0.35 to 0 over 1.6 seconds: after 0.8 seconds the marker is still
        // 0.175 larger than normal.
        const float growth = kUsedGrowth * (1.0f - std::min(1.0f, m_usedFor / kUsedSeconds));
        if (m_usedFor < kUsedSeconds && PlaceOver(m_used, growth)) return;
        // Reached when the time is up, or sooner if the thing is switched off or out of view. The
        // same frame then goes on to what is offered now.
        m_used = {};
    }

    const Ref<Transform> thing = hud->useThing();
    if (!thing) {
        // Starts the count again, so that several brief offers do not add up to the hint.
        m_offeredFor = 0.0f;
        return arrow->Show(false);
    }
    if (!hud->useDeed().empty()) verb->text(Localized(hud->useDeed()));
    // PlaceOver only ever switches the marker on, so its false result has to switch it off here.
    arrow->Show(PlaceOver(thing, 0.0f));
    m_offeredFor += Clock::deltaTime();
    // The time is tested first: were the exchange to run first, it would set the flag on the first
    // frame of an offer and the hint would never be given.
    if (m_offeredFor >= kFirstHintSeconds && !std::exchange(m_toldThisFloor, true)) {
        if (const Ref<BattleSystemMessage> feed = BattleSystemMessage::Instance_noneCreate()) {
            feed->ShowMessageAisha(Localized(kHintKey));
        }
    }
}

bool UseCue::PlaceOver(Ref<Transform> thing, float growth) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !thing || !thing->object()->activeInHierarchy()) return false;
    const Vector3 over = indicator::ScreenPosition(camera, thing->position() + math::kUp * kMarkerHeight);
    if (!indicator::IsVisible(over)) return false;
    const float bob = kMarkerBob * math::Sin(Clock::time() * kMarkerBobPerSecond * 2.0f * math::kPi);
    arrow->Tint(color);
    arrow->Turn(180.0f);
    // The bob is left out while the marker is grown, so over a used thing it keeps still and only
    // shrinks.
    arrow->Place({over.x, over.y + bob * (growth > 0.0f ? 0.0f : 1.0f), 0.0f});
    arrow->transform()->localScale(Vector3(1.0f + growth));
    arrow->Show(true);
    return true;
}
