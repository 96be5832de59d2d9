/*
 * Runs pooled effects whose consequences depend on their kind, and enemy warnings that end in a
 * blast. For the first, OnEnable starts the sound, the shake and a fresh timer, particle
 * collisions do the harm, and OnDisable hands the object back to the pool. A collision goes first
 * to the fighter's branch, then to the kinds that act at the point of contact, and otherwise to
 * the monster that was touched. The warnings wait for their particles to stop before they blast,
 * though touching one during a battle knocks the fighter down earlier.
 */
#include "heroes/effects/auto_destruct_effect.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/common/utility.h"
#include "foundation/profile/user_data.h"
#include "heroes/apro/apro_player.h"
#include "heroes/effects/effect_support.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/physics/collider.h"

namespace {

using fx::Kind;

constexpr float kFireWallSeconds = 1.0f;
constexpr float kHellFireSeconds = 0.5f;
constexpr float kThrownWeaponSeconds = 2.0f;
// Compared with a squared distance, so the reach is about 2.24 units.
constexpr float kFireShotReach = 5.0f;  // squared
constexpr float kFireRainShare = 0.5f;

}  // namespace

void AutoDestructEffect::Describe(Schema<AutoDestructEffect>& schema) {
    schema.Required("effectType", &AutoDestructEffect::effectType);
    schema.Optional("fDamage", &AutoDestructEffect::fDamage);
    schema.Optional("IsShake", &AutoDestructEffect::IsShake);
    schema.Optional("fAmount", &AutoDestructEffect::fAmount);
    schema.Optional("fDuration", &AutoDestructEffect::fDuration);
    schema.Optional("strEffectAudio", &AutoDestructEffect::strEffectAudio);
    schema.Optional("IsCreate", &AutoDestructEffect::IsCreate);
}

void AutoDestructEffect::Validate() const {
    fx::CheckKind(effectType, *this);
    if (effectType == Kind::ToonJobSkill && object()->activeSelf())
        Reject("it must be stored inactive, or loading it opens the skill choice");
}

void AutoDestructEffect::OnEnable() {
    // Unless content sets `IsCreate`, the first enabling ends here, without shake or sound.
    if (!std::exchange(IsCreate, true)) return;
    if (IsShake) InGameManager::Instance()->CameraShake(fAmount, fDuration);
    fx::PlaySound(strEffectAudio);
    // Lets the first timed hit of this use land at once, whatever wait the previous use left
    // behind.
    delayTime = 0.0f;
}

void AutoDestructEffect::OnDisable() {
    Fx_Pool::GiveBack(effectType, object());
    // A floor that unloads keeps the choice for the next.
    if (effectType == Kind::ToonJobSkill && !scene::IsUnloading()) UIGameManager::Instance()->OfferSpecialSkill();
}

void AutoDestructEffect::OnTriggerEnter(Ref<Collider> other) {
    if (effectType == Kind::Fx_Poision_Plane && other->CompareTag(CommonDefine::TagApro))
        fx::Player()->SetDebuffPoison();
}

void AutoDestructEffect::OnParticleCollision(Ref<SceneObject> other) {
    // Walls and the companion stop a shot too, and that must not hurt the fighter.
    if (other->CompareTag(CommonDefine::TagApro)) return TouchFighter();

    if (effectType == Kind::Fx_FirePoison) {
        // Leaves one poison plane for each contact point. When the fighter himself is hit,
        // TouchFighter places a single one at his position instead.
        for (const ParticleCollisionEvent& contact : Contacts(other)) {
            Fx_Pool::Instance()->GetActiveEffect(Kind::Fx_Poision_Plane, math::Flat(contact.intersection));
        }
    } else if (effectType == Kind::Fx_FireShooting) {
        // The first contact is read below, and front() on an empty vector is undefined.
        if (Contacts(other).empty()) return;
        const Vector3 impact = collisionEvents.front().intersection;
        // The loop walks a copy, so it stays valid even if a knock-down changes the list of active
        // monsters.
        for (const Ref<Monster>& monster : std::vector(MonsterManager::Instance()->m_ActiveMonster)) {
            if (Utility::Distance(monster->_position(), impact) < kFireShotReach) monster->OnKnockDown();
        }
    } else {
        TouchMonster(other);
    }
}

void AutoDestructEffect::TouchFighter() {
    const Ref<AproPlayer> player = fx::Player();
    switch (effectType) {
        case Kind::Fx_Arrow:
            // The draw starts at 10, not 0: if it is even, the values 10 to 29 pass, which is
            // about 22 percent and not 30. The arrow then falls through, so its damage lands with
            // or without the poison.
            if (Utility::RandValue(10, 100) < 30) player->SetDebuffPoison();
            [[fallthrough]];
        case Kind::Fx_FireBall:
        case Kind::Fx_ShardDark:
        case Kind::Fx_TrapArrow:
        case Kind::Fx_ShardRock: return player->OnHit(transform(), fDamage);
        case Kind::Fx_FireWallCircle:
            // Burning kinds can touch him again and again, so the timer spaces out their hits; the
            // single shots above hurt on each collision.
            if (IsDue(kFireWallSeconds)) player->OnHit(transform(), fDamage);
            return;
        case Kind::Fx_HellFire:
            if (IsDue(kHellFireSeconds)) player->OnHit(fDamage);
            return;
        case Kind::Fx_FirePoison:
            player->OnHit(transform(), fDamage);
            Fx_Pool::Instance()->GetActiveEffect(Kind::Fx_Poision_Plane, player->_position());
            return;
        default: return;
    }
}

// Damage to monsters comes from the user data; `fDamage` counts for hits on the fighter. An object
// with no monster on it is ignored.
void AutoDestructEffect::TouchMonster(Ref<SceneObject> other) {
    const Ref<Monster> monster = fx::MonsterOn(other);
    if (!monster) return;
    switch (effectType) {
        case Kind::Fx_ThrowLight:
            // The type is tested first because IsDue starts the wait when it succeeds. In the
            // other order, touching some other monster would use up the arrow trap's turn.
            if (monster->eMonType == MonsterType::ArrowTrap && IsDue(kThrownWeaponSeconds))
                monster->OnHit(UserData::AttackDamage(), false, fx::kByApro);
            return;
        // Freezes first and then falls through, so the ice arrow also does the ordinary arrow
        // damage.
        case Kind::Fx_AishaArrowIce: monster->OnFreeze(); [[fallthrough]];
        case Kind::Fx_AishaArrow:
        case Kind::Fx_AishaArrowFire: return monster->OnHitNotAni(UserData::AishaDamage(), fx::kByAisha);
        // Half of the skill damage for each collision, so 200 gives 100.
        case Kind::Fx_FireRain: return monster->OnHitOne(UserData::s_AishaSkillDamage * kFireRainShare, fx::kByApro);
        default: return;
    }
}

// A success also starts the next wait, so call it just when the hit will follow. With an interval
// of 1, contacts at 10.0, 10.3 and 11.2 seconds give hits at 10.0 and 11.2. The effect has one
// timer, shared by everything it touches.
bool AutoDestructEffect::IsDue(float interval) {
    if (Clock::time() <= delayTime) return false;
    delayTime = Clock::time() + interval;
    return true;
}

// Refills one member buffer and returns a reference to it, so the next call replaces the earlier
// contacts.
const std::vector<ParticleCollisionEvent>& AutoDestructEffect::Contacts(Ref<SceneObject> other) {
    if (!particlLauncher) particlLauncher = GetComponent<ParticleSystem>();
    particlLauncher->GetCollisionEvents(other, collisionEvents);
    return collisionEvents;
}

void AutoDestructEffectStopCallback::Describe(Schema<AutoDestructEffectStopCallback>& schema) {
    schema.Required("effectType", &AutoDestructEffectStopCallback::effectType);
    schema.Optional("SubeffectType", &AutoDestructEffectStopCallback::SubeffectType);
    schema.Optional("DamageRaidus", &AutoDestructEffectStopCallback::DamageRaidus);
    schema.Optional("fDamage", &AutoDestructEffectStopCallback::fDamage);
}

// `SubeffectType` is not checked, because leaving it at Max is how a warning goes without a blast.
void AutoDestructEffectStopCallback::Validate() const {
    fx::CheckKind(effectType, *this);
}

void AutoDestructEffectStopCallback::OnParticleSystemStopped() {
    fx::End(effectType, *this);
    if (SubeffectType == Kind::Max) return;
    fx::Flash(SubeffectType, *this, 0.0f);
    // Both sides are squared: a `DamageRaidus` of 9 reaches just under 3 units. The distance is
    // measured at the moment the particles stop, so a fighter who has left by then is spared.
    if (fx::Player()->Distance(transform()->position()) < DamageRaidus)
        fx::Player()->OnHitKnockDown(transform(), fDamage);
}

// Separate from the blast: this knocks him down on contact, with the same damage, and needs no
// `SubeffectType`.
void AutoDestructEffectStopCallback::OnTriggerEnter(Ref<Collider> other) {
    if (other->CompareTag(CommonDefine::TagApro) && MonsterManager::Instance()->IsBattle)
        fx::Player()->OnHitKnockDown(transform(), fDamage);
}
