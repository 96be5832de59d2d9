#pragma once

// What the files of `AproPlayer` share.

#include "dungeon/run/in_game_manager.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/ani_param.h"
#include "heroes/apro/apro_player.h"
#include "platform/animation/animator.h"

namespace apro {

using Effect = Fx_Pool::EffectType;

// Values of the animator's "fIdle" besides those of the weapons.
inline constexpr float kStoryPose = 2.0f;
inline constexpr float kPushingDoorPose = 3.0f;
inline constexpr float kLeavingDoorPose = 4.0f;

inline constexpr float kAgentSpeed = 7.0f;
inline constexpr float kHitStopScale = 0.1f;
inline constexpr float kLightHitStop = 0.15f;  // real seconds
inline constexpr float kHeavyHitStop = 0.2f;
inline constexpr float kLungeDistance = 0.35f;
inline constexpr int kFighterAgro = 0;  // names him as the attacker

inline void Sound(std::string_view name, float volume = 1.0f) {
    SoundManager::Instance()->PlaySound(name, volume);
}

/// Empty when the pool has no such effect; what it accompanies happens all the same.
inline Ref<SceneObject> Show(Effect effect, const Vector3& position, const Quaternion& rotation = math::kIdentity) {
    return Fx_Pool::Instance()->GetActiveEffect(effect, position, rotation);
}

inline void Restart(Ref<SceneObject> effect) {
    effect->SetActive(false);
    effect->SetActive(true);
}

inline void Shake(float duration, float amount) {
    InGameManager::Instance()->CameraShake(duration, amount);
}

}  // namespace apro
