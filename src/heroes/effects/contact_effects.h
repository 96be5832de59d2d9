#pragma once

#include <string>

#include "foundation/common/common_define.h"
#include "heroes/effects/base_fx_effect.h"

// The heroes' effects that strike the monsters which their particles touch.

/// The companion's rain of arrows.
class FxArrowShower : public BaseFxEffect {
public:
    void OnParticleCollision(Ref<SceneObject> other) override;
};

/// Her barrage.
class FxArrowShelling : public FxArrowShower {
public:
    static void Describe(Schema<FxArrowShelling>& schema);
    void OnParticleCollision(Ref<SceneObject> other) override;

private:
    std::string strArrowHitSkill;
};

/// Her piercing shot.
class FxArrowStormShot : public FxArrowShower {
public:
    void OnParticleCollision(Ref<SceneObject> other) override;
};

/// A fixed damage, to which the companion adds her magic.
class FxEffectTrigger : public Component {
public:
    static void Describe(Schema<FxEffectTrigger>& schema);
    void OnParticleCollision(Ref<SceneObject> other) override;

private:
    float Damage = 0.0f;
    CommonDefine::CharacterType eCharacter = CommonDefine::CharacterType::APRO;
};

/// A bullet: a tenth of the fighter's attack.
class FxGunHitEffect : public Component {
public:
    void OnParticleCollision(Ref<SceneObject> other) override;
};

/// Marks a volume that an attack bounces off; it strikes nothing.
class FxBounceAttack : public Component {
public:
    static void Describe(Schema<FxBounceAttack>& schema) {
        schema.Inherit<Component>();
        schema.NeverPlaced("its touch does nothing");
    }
};
