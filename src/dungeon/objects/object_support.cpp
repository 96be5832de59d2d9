/*
 * Holds the helpers that need the HUD, the sound manager or the profile, so that users of the
 * header do not include those.
 */
#include "dungeon/objects/object_support.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"

namespace objects {

void SetAllActive(const std::vector<Ref<SceneObject>>& all, bool active) {
    for (const Ref<SceneObject>& object : all) object->SetActive(active);
}

void Sound(std::string_view name) {
    SoundManager::Instance()->PlaySound(name);
}

void EnableStick(bool enabled) {
    UIGameManager::Instance()->ActiveJoySick(enabled);
}

// The share is a fraction: 0.25 of 400 gives 100.
float ShareOfMaxHp(float share) {
    return UserData::MaxHp() * share;
}

}  // namespace objects
