/*
 * Small helpers that link effects to the player, the sounds, the monsters and the pool. `Flash`
 * takes an effect out of `Fx_Pool` and `End` puts one back, while `CheckKind` checks at validation
 * that an effect will return to the right queue.
 */
#include "heroes/effects/effect_support.h"

#include "dungeon/run/in_game_manager.h"
#include "foundation/device/sound_manager.h"
#include "monsters/monster.h"
#include "platform/physics/physics.h"

namespace fx {

Ref<AproPlayer> Player() {
    return InGameManager::Instance()->m_Player;
}

void PlaySound(std::string_view name) {
    if (!name.empty()) SoundManager::Instance()->PlaySound(name);
}

Ref<Monster> MonsterOn(Ref<SceneObject> object) {
    return object->CompareTag(CommonDefine::TagMonster) ? object->GetComponent<Monster>() : nullptr;
}

std::vector<Ref<Monster>> MonstersNear(const Vector3& center, float radius, int most, LayerMask mask) {
    std::vector<Ref<Collider>> colliders(most);
    // The buffer is made `most` long for the query and then cut to the number found, so 3 hits out
    // of 8 leave 3 entries.
    colliders.resize(physics::OverlapSphere(center, radius, colliders, mask));
    std::vector<Ref<Monster>> monsters;
    for (const Ref<Collider>& collider : colliders) {
        const Ref<Monster> monster = collider->GetComponent<Monster>();
        if (monster && monster->HP > 0.0f) monsters.push_back(monster);
    }
    return monsters;
}

void Flash(Kind kind, const Component& at, float height) {
    Fx_Pool::Instance()->GetActiveEffect(kind, at.transform()->position() + math::kUp * height);
}

void End(Kind kind, const Component& effect) {
    // An effect whose `OnDisable` gives it back as well is still queued once, because the pool
    // refuses duplicates.
    Fx_Pool::GiveBack(kind, effect.object());
    effect.object()->SetActive(false);
}

void CheckKind(Kind kind, const Component& effect) {
    const std::string fileName =
        std::filesystem::path(effect.transform()->root()->object()->source().file).stem().string();
    // A file name that is no kind falls back to `kind` and passes. A file named Fx_HitRed whose
    // effect says Fx_GroundCrack is rejected.
    if (ParseEnum<Kind>(fileName).value_or(kind) != kind)
        effect.Reject(fmt::format("it calls itself {}", EnumName(kind)));
}

}  // namespace fx
