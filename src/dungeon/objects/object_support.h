/*
 * Gives traps and dungeon objects one-line access to the heroes, the camera and the level-ready
 * event. The helpers here look up the run on each call and keep nothing, so they follow a change
 * of hero. Code that may execute without a run asks for `Instance_noneCreate` first, as `Cues`
 * does.
 */
#pragma once

#include <string_view>
#include <vector>

#include "dungeon/run/in_game_manager.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_player.h"
#include "platform/physics/collider.h"

/// Short ways to the run, for the bodies of traps and dungeon objects.
namespace objects {

// Built by position, seconds before amount, so swapping the fields would silently swap the values
// in the constants.
struct Tremor {
    float seconds;
    float amount;
};

inline constexpr std::string_view kCrashSound = "ExplosionFlesh";
inline constexpr std::string_view kDoorSound = "DoorOpen";

// May be empty while the run has no fighter; code that can come that early has to check.
inline Ref<AproPlayer> Apro() {
    return InGameManager::Instance()->m_Player;
}
inline Ref<AishaFSM> Aisha() {
    return InGameManager::Instance()->m_Aisha;
}
inline bool IsApro(Ref<Collider> other) {
    return other->CompareTag(CommonDefine::TagApro);
}
inline bool IsAisha(Ref<Collider> other) {
    return other->CompareTag(CommonDefine::TagAisha);
}
// Only subscribes: the handler is called when the event is raised, not from here.
inline void WhenLevelReady(Callback<> handler) {
    InGameManager::Instance()->eventGenerator.Subscribe(std::move(handler));
}
inline void ShakeCamera(Tremor tremor) {
    InGameManager::Instance()->CameraShake(tremor.seconds, tremor.amount);
}
inline void Watch(Ref<Transform> target) {
    InGameManager::Instance()->SetCameraMove(target);
}
inline void WatchApro() {
    InGameManager::Instance()->SetCameraMove(CommonDefine::CharacterType::APRO);
}

void SetAllActive(const std::vector<Ref<SceneObject>>& all, bool active);
void Sound(std::string_view name);
void EnableStick(bool enabled);
float ShareOfMaxHp(float share);

}  // namespace objects
