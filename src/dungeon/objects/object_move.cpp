/*
 * Launches an object along its own forward axis whenever it is enabled, apart from a first enable
 * that only sets a flag. Enabling resets the position, the collider and the distance left;
 * `Update` uses that distance up, and the trigger deals the damage on the way.
 */
#include "dungeon/objects/object_move.h"

#include "dungeon/objects/object_support.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/audio/audio_source.h"

namespace {
constexpr float kDamageFactor = 2.0f;
constexpr objects::Tremor kHitTremor{0.2f, 0.2f};
}  // namespace

void ObjectMove::Describe(Schema<ObjectMove>& schema) {
    schema.Optional("speed", &ObjectMove::speed);
    schema.Optional("nextDistnace", &ObjectMove::nextDistnace);
    schema.Required("boxCol", &ObjectMove::boxCol);
    schema.Required("strTag", &ObjectMove::strTag);
    schema.Optional("AudioSource", &ObjectMove::AudioSource);
    schema.Optional("strAudioNmae", &ObjectMove::strAudioNmae);
    schema.Optional("IsCreate", &ObjectMove::IsCreate);
}

void ObjectMove::OnEnable() {
    // If the scene data sets the flag beforehand, even the first enable is a flight.
    if (!std::exchange(IsCreate, true)) return;
    if (AudioSource && !strAudioNmae.empty()) {
        AudioSource->PlayOneShot(SoundManager::Instance()->GetAudioClip(strAudioNmae));
    }
    boxCol->enabled(true);
    transform()->localPosition(math::kZero);
    distnace = nextDistnace;
}

void ObjectMove::Update() {
    if (distnace <= 0.0f) return;
    const float step = speed * Clock::deltaTime();
    transform()->Translate(math::kForward * step);
    // The last step is not shortened: with steps of 0.2, a flight of 0.3 ends at 0.4.
    distnace -= step;
    // Without its collider the object hits nothing while it rests at the end.
    if (distnace <= 0.0f) boxCol->enabled(false);
}

void ObjectMove::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(strTag)) return;
    const Ref<Monster> monster = MonsterManager::Instance()->TryGetMonster(other->object()->id());
    // The tag alone does not make a monster; whatever the manager does not know is ignored.
    if (!monster) return;
    monster->OnHit(kDamageFactor * UserData::AttackDamage(), false, 0);
    objects::ShakeCamera(kHitTremor);
}
