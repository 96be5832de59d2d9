#pragma once

// Small components for a figure, which act only where content places them.

#include <vector>

#include "foundation/common/enums.h"
#include "platform/engine.h"

class BodySolver;
class FxChainLightning;
class LimbSolver;
class ParticleSystem;
class SkinnedMeshRenderer;

/// A point between the hands of the two heroes, which carries the goal of the companion's hand.
class HandMove : public Component {
public:
    static void Describe(Schema<HandMove>& schema);

private:
    void Start() override;
    void LateUpdate() override;

    Ref<BodySolver> bipedIK;
    Ref<LimbSolver> player;
    Ref<Transform> rightHandTarget;
    Ref<Transform> leftHandTarget;
    float crossFade = 0.0f;  // 0 is at her hand, 1 at his
    float speed = 10.0f;
    Quaternion rightHandRotation;  // of this point, seen from her hand
    Quaternion leftHandRotation;   // and from his
};

/// A set of effects for a fighter.
class PlayerFx : public Component {
public:
    static void Describe(Schema<PlayerFx>& schema);

    void Fx_Slash();

    Ref<ParticleSystem> slashLine, effectTrail, effectFootStep, effectRockExplosion, effectBuffUp, effectStap,
        effectLevelUp, effectPoison, effectHeal, effectAuotShield, effectBuffATK;
    Ref<SceneObject> powerAura, objSlashLine, objTrail, objFootStep, objRockExplosion, objBuffUp, objStep, objLevelUp,
        objPoison, objHeal, objShield, objBuffATK;
    std::vector<Ref<SceneObject>> fireArrow;
    Ref<FxChainLightning> chainlightning;
};

/// Tries another figure's mesh on this one's bones when the space bar is pressed.
class SkinnedMeshUpdater : public Component {
public:
    static void Describe(Schema<SkinnedMeshUpdater>& schema);

    void UpdateMeshRenderer(Ref<SkinnedMeshRenderer> newMeshRenderer);

private:
    void Update() override;

    Ref<SkinnedMeshRenderer> sourceRenderer;
};

/// A figure's weapon models by kind.
class WeaponManger : public Component {
public:
    static void Describe(Schema<WeaponManger>& schema);

    /// Does nothing: the fighter shows his weapon himself.
    void EquipWeapon(int /*weaponId*/, WeaponClassType /*type*/) {}

    std::vector<Ref<SceneObject>> ObjKatana;
    std::vector<Ref<SceneObject>> ObjTwoHand;
    std::vector<Ref<SceneObject>> ObjOneHand;
};
