#include "battle_ui/hud/companion_cue.h"

#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/popup/ui_helpers.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "heroes/input/character_move_joy_stick.h"
#include "monsters/monster_manager.h"
#include "platform/indicator/indicator.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"

namespace {

// The frame inside which she counts as in sight and the arrow stays: clear of the bars at the top and of the stick and
// the buttons at the bottom, which would hide it.
constexpr Vector3 kFrameCentre{540.0f, 1180.0f, 0.0f};
constexpr Vector3 kFrameHalf{440.0f, 540.0f, 0.0f};
constexpr float kHeadHeight = 1.0f;    // metres above her feet that must be in sight
constexpr float kMarkerHeight = 3.9f;  // metres above her feet where the marker over her stands
constexpr float kMarkerBob = 14.0f;    // pixels
constexpr float kMarkerBobPerSecond = 1.5f;
constexpr float kBeatSeconds = 0.5f;
constexpr float kBeatGrowth = 0.18f;
constexpr float kBeatRestSeconds = 0.7f;
constexpr const char* kFarKey = "UI_HINT_AISHA_FAR";
constexpr const char* kSpentKey = "UI_HINT_AISHA_SPENT";

}  // namespace

void CompanionCue::Describe(Schema<CompanionCue>& schema) {
    schema.Required("arrow", &CompanionCue::arrow);
    schema.Required("btnHand", &CompanionCue::btnHand);
    schema.Optional("color", &CompanionCue::color);
}

void CompanionCue::Start() {
    arrow->Show(false);
}

void CompanionCue::LateUpdate() {
    const Ref<InGameManager> run = InGameManager::Instance_noneCreate();
    const Ref<UIGameManager> hud = UIGameManager::Instance_noneCreate();
    if (!run || !hud || !run->m_Player || !run->m_Aisha || !hud->joyStick) return Rest();
    const AproPlayer& apro = *run->m_Player;
    const AishaFSM& aisha = *run->m_Aisha;
    // Only while the player walks the fighter and she is loose and her own: a scene that holds either says the rest.
    const bool isHers = aisha._activeSelf() && aisha.IsAutoPlay && !aisha.isEventMove();
    const bool isLoose = run->curHandState == CommonDefine::HandState::Handloose;
    // The leash's walk back is his own story state, and the moment most in need of the arrow.
    const bool isFree = apro.object()->activeSelf() && !apro.AutoPlay() && !run->IsGameOver() &&
                        (apro.curState() != AproPlayer::PlayerState::Story || apro.IsFetchingAisha());
    const Ref<MonsterManager> monsters = MonsterManager::Instance_noneCreate();
    const bool isBattle = monsters && monsters->IsBattle;
    if (!isHers || !isLoose || !isFree || isBattle) return Rest();

    const bool spent = UserData::IsRecoveryAishaHp();
    arrow->Show(PlaceArrow(apro, aisha, spent));
    const float apart = glm::length(math::Flat(aisha._position() - apro._position()));
    if (!spent) m_toldSpent = false;
    if (spent && !aisha.IsWithinHandReach() && !std::exchange(m_toldSpent, true)) Say(kSpentKey);
    if (spent) Beat();

    // Her call and the arrow say it; the stick's beat would only tell him to drag, which he does.
    if (IsStalled(apro, *hud->joyStick) && (spent || apart > kAwayMetres)) Say(spent ? kSpentKey : kFarKey);
    // The leash turning him back is the plainest of stalls: she calls as it begins, and no oftener than a push would.
    const bool fetched = apro.IsFetchingAisha();
    if (fetched && !m_wasFetched) Say(spent ? kSpentKey : kFarKey);
    m_wasFetched = fetched;
}

bool CompanionCue::PlaceArrow(const AproPlayer& apro, const AishaFSM& aisha, bool spent) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vector3 head = indicator::ScreenPosition(camera, aisha._position() + math::kUp * kHeadHeight);
    arrow->Tint(color);
    if (spent && indicator::IsVisible(head)) {
        // Over her, pointing down at her, as a marker on the ground would.
        const Vector3 over = indicator::ScreenPosition(camera, aisha._position() + math::kUp * kMarkerHeight);
        const float bob = kMarkerBob * math::Sin(Clock::time() * kMarkerBobPerSecond * 2.0f * math::kPi);
        arrow->Turn(180.0f);
        arrow->Place({over.x, over.y + bob, 0.0f});
        return true;
    }
    if (indicator::IsWithin(head, kFrameCentre, kFrameHalf)) return false;
    const float apart = glm::length(math::Flat(aisha._position() - apro._position()));
    if (!spent && apart <= kAwayMetres) return false;
    // From where the fighter stands, as the way's arrow does.
    Vector3 point = head;
    const Vector3 fighter = indicator::ScreenPosition(camera, apro._position());
    if (point.z > 0.0f && fighter.z > 0.0f) {
        point = Vector3(Vector2(kFrameCentre) + Vector2(point) - Vector2(fighter), point.z);
    }
    const indicator::ArrowPlacement placement = indicator::PlaceArrow(point, kFrameCentre, kFrameHalf);
    arrow->Turn(glm::degrees(placement.angle));
    arrow->Place(placement.position);
    return true;
}

bool CompanionCue::IsStalled(const AproPlayer& apro, const CharacterMoveJoyStick& stick) {
    const Vector3 at = apro._position();
    const bool pushing = stick.MoveFlag && apro.curState() == AproPlayer::PlayerState::MOVE;
    if (!pushing || glm::length(math::Flat(at - m_anchor)) > kHeadwayMetres) {
        m_anchor = at;
        m_stalled = 0.0f;
        m_due = kStalledSeconds;
        return false;
    }
    m_stalled += Clock::deltaTime();
    if (m_stalled < m_due) return false;
    m_due = m_stalled + kRepeatSeconds;
    return true;
}

void CompanionCue::Say(const char* key) {
    // A push stalled at the leash is told by both: one call says it.
    if (Clock::time() < m_quietUntil) return;
    m_quietUntil = Clock::time() + kRepeatSeconds;
    if (const Ref<BattleSystemMessage> feed = BattleSystemMessage::Instance_noneCreate()) {
        feed->ShowMessageAisha(Localized(key));
    }
}

void CompanionCue::Beat() {
    if (m_beat.IsPlaying()) return;
    const Ref<Transform> hand = btnHand->transform();
    m_beat = tween::MakeSequence(this)
                 .Append(tween::Scale(hand, 1.0f + kBeatGrowth, kBeatSeconds / 2.0f))
                 .Append(tween::Scale(hand, 1.0f, kBeatSeconds / 2.0f))
                 .AppendInterval(kBeatRestSeconds);
}

void CompanionCue::Rest() {
    arrow->Show(false);
    m_wasFetched = false;
    m_anchor = Vector3(0.0f);
    m_stalled = 0.0f;
    m_due = kStalledSeconds;
}
