/*
 * Places the muzzle flash at a shot, shows the normal or the critical variant and plays the shot's
 * sound.
 */
#include "heroes/effects/gun_fire_effect.h"

#include "foundation/device/sound_manager.h"

void GunFireEffect::Describe(Schema<GunFireEffect>& schema) {
    schema.Required("objEffect", &GunFireEffect::objEffect);
    schema.Required("objCritical", &GunFireEffect::objCritical);
}

void GunFireEffect::SetFire(const Vector3& pos, const Quaternion& rot, bool isCritical) {
    _position(pos);
    _rotation(rot);
    const Ref<SceneObject> flash = isCritical ? objCritical : objEffect;
    // Switching on an object that is already on does nothing, so it goes off first to let the
    // flash start afresh on rapid shots.
    flash->SetActive(false);
    flash->SetActive(true);
    SoundManager::Instance()->PlaySound("SingleShot");
}
