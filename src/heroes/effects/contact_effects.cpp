/*
 * Turns particle contacts into hits on monsters. Handlers look up the touched object with
 * `fx::MonsterOn`, and one that is no monster takes no damage. The two arrow subclasses add a
 * sound or a flash and then call `FxArrowShower`, which alone deals their damage.
 */
#include "heroes/effects/contact_effects.h"

#include "foundation/profile/user_data.h"
#include "heroes/effects/effect_support.h"
#include "monsters/monster.h"

namespace {

constexpr float kStormFlashHeight = 1.5f;
constexpr float kFlashHeight = 0.5f;
constexpr float kBulletShare = 0.1f;

}  // namespace

void FxArrowShower::OnParticleCollision(Ref<SceneObject> other) {
    if (const Ref<Monster> monster = fx::MonsterOn(other))
        monster->OnHitOne(UserData::AishaDamage() * UserData::AishaSpecialDamage(), fx::kByApro);
}

void FxArrowShelling::Describe(Schema<FxArrowShelling>& schema) {
    schema.Inherit<BaseFxEffect>();
    schema.Optional("strArrowHitSkill", &FxArrowShelling::strArrowHitSkill);
}

void FxArrowShelling::OnParticleCollision(Ref<SceneObject> other) {
    // Comes before the monster test, so an arrow that touches something else is heard too.
    fx::PlaySound("ArrowHitSkill");
    FxArrowShower::OnParticleCollision(other);
}

void FxArrowStormShot::OnParticleCollision(Ref<SceneObject> other) {
    if (const Ref<Monster> monster = fx::MonsterOn(other)) fx::Flash(fx::Kind::Fx_HitRed, *monster, kStormFlashHeight);
    FxArrowShower::OnParticleCollision(other);
}

void FxEffectTrigger::Describe(Schema<FxEffectTrigger>& schema) {
    schema.Required("Damage", &FxEffectTrigger::Damage);
    schema.Optional("eCharacter", &FxEffectTrigger::eCharacter);
}

void FxEffectTrigger::OnParticleCollision(Ref<SceneObject> other) {
    const Ref<Monster> monster = fx::MonsterOn(other);
    if (!monster) return;
    fx::Flash(fx::Kind::Fx_HitRed, *monster, kFlashHeight);
    // Only AISHA adds the skill damage: with `Damage` 20 and a skill damage of 5 her hit is 25,
    // while for another character it stays 20.
    const float magic = eCharacter == CommonDefine::CharacterType::AISHA ? UserData::s_AishaSkillDamage : 0.0f;
    monster->OnHitOne(Damage + magic, fx::kByApro);
}

void FxGunHitEffect::OnParticleCollision(Ref<SceneObject> other) {
    // An attack damage of 200 gives a hit of 20.
    if (const Ref<Monster> monster = fx::MonsterOn(other))
        monster->OnHitNotAni(UserData::AttackDamage() * kBulletShare, fx::kByApro);
}
