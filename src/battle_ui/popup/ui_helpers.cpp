/*
 * Wraps the localisation, sound and resource services for the screens; empty keys and addresses
 * are answered here without asking a service.
 */
#include "battle_ui/popup/ui_helpers.h"

#include "foundation/device/localize_manager.h"
#include "foundation/device/sound_manager.h"

std::string Localized(std::string_view key) {
    return key.empty() ? "" : LocalizeManager::Instance()->GetUIValue(key);
}

void PlayUiSound(std::string_view name) {
    SoundManager::Instance()->PlaySound(name);
}

void Show(Ref<Component> component, bool shown) {
    // Switches the whole object, so its other components go with it.
    component->object()->SetActive(shown);
}

void ShowPicture(Ref<Image> image, std::string_view address) {
    image->sprite(address.empty() ? nullptr : content::LoadResource<Sprite>(address));
}
