/*
 * Plays an effect's sound and camera shake when its object is enabled, and queues the object for
 * reuse when it is disabled. `IsCreate` separates the enable that only prepares a template from
 * those that show the effect.
 */
#include "heroes/effects/base_fx_effect.h"

#include "dungeon/run/in_game_manager.h"
#include "heroes/effects/effect_support.h"

void BaseFxEffect::CameraShake::Describe(Schema<CameraShake>& schema) {
    schema.Required("fAmount", &CameraShake::fAmount);
    schema.Required("fDuration", &CameraShake::fDuration);
}

void BaseFxEffect::CameraShake::PlayCameraShake() const {
    if (fDuration > 0.0f) InGameManager::Instance()->CameraShake(fDuration, fAmount);
}

void BaseFxEffect::Describe(Schema<BaseFxEffect>& schema) {
    schema.Required("effectType", &BaseFxEffect::effectType);
    schema.Optional("fDamage", &BaseFxEffect::fDamage);
    schema.Optional("AudioName", &BaseFxEffect::AudioName);
    schema.Optional("cameraShake", &BaseFxEffect::cameraShake);
    schema.Optional("IsCreate", &BaseFxEffect::IsCreate);
}

void BaseFxEffect::Validate() const {
    fx::CheckKind(effectType, *this);
}

void BaseFxEffect::OnEnable() {
    // `std::exchange` sets the flag and returns its old value, so an enable that finds false stops
    // here, silent and without a shake. An enable that finds true goes on.
    if (!std::exchange(IsCreate, true)) return;
    fx::PlaySound(AudioName);
    if (cameraShake) cameraShake->PlayCameraShake();
    delayTime = 0.0f;
}

void BaseFxEffect::OnDisable() {
    Fx_Pool::GiveBack(effectType, object());
}
