#pragma once

#include "monsters/base/monster_controller.h"

// clang-format off
enum class COMMON_STATE {
    READY, IDLE, MOVE, ATTACK, DIE, AIRBORN, STURN, SKILL, LONGATTACK, BLOCK, KNOCKBACK, GUARD, RECOVERY, COUNTER,
    GROGGY, RUNAWAY, FREZZING, SLAM, ROAR, FIRECOLUMN, END,
};
// clang-format on

/// Every ordinary and elite monster. What differs between them is decided by `eMonType`, here and in the states.
class CommonFSM : public MonsterController<CommonFSM, COMMON_STATE> {
public:
    using COMMON_STATE = ::COMMON_STATE;

    static constexpr int kBlocksPerLife = 5;

    CommonFSM() { Init(); }

    static void Describe(Schema<CommonFSM>& schema);
    void Validate() const override;

    void Refresh() override;
    /// Whether hits slide it back.
    bool IsBackMove() const { return !IsIn(State::FREZZING) && !IsElite(); }
    void AttackHit() { HitBox(trHitSphere, m_hitSphereRadius, fAttackPower); }

    /// Always counts as the fighter's.
    void OnHit(float damage, bool isCritical, int Agro) override;
    void OnHitOne(float damage, int Agro) override;
    void OnHitNotAni(float damage, int Agro) override;
    void OnHitAirBorn(float damage, bool isCrtical, int Agro) override;
    void OnGroggy() override;
    void OnFreeze() override;
    void OnFireColumn() override;
    void OnKnockDown() override;

    // Clip events.
    void OnAniAttackMove();
    void OnAniEventHit(float value) override;
    void OnAniEventSkillHit(float value) override;
    void OnAniEventPunch(float value) override;
    void OnAniEventBite(float value) override { OnAniEventPunch(value); }
    void OnAniWaveAttack();
    void OnAniEventLongHit(float value) override;
    void OnAniEventCounter() { AttackHit(); }
    void OnAniEventArrow(float value) override;
    void OnAniHalfCirCleHit(float value);
    void OnAniEventCircleHit(float value) override;
    void OnAniJump();
    void OnAniJumpEnd();
    void OnAniSlam();
    void OnAniEventRollMove();
    void OnAniStompStart();
    void OnAniStompEnd();
    void OnAniRoarSkill() { SpitPoison(0.0f); }
    void OnAniEventBreath(float value) override;
    void OnAniEventCharge(float value) override;
    void OnAniSkillEnd();
    void OnAniKnockBack() {}
    void OnAniEventSkillStart() {}

    /// Hides the auras of an attack that may have been cut short.
    void HideCharges();

    float fAtkMove = 0.0f;  // the step of the current attack
    int m_blockCount = kBlocksPerLife;

private:
    void Init();
    void Tick() override;

    bool CanBlock() const;
    void Block(float slideDistance);
    /// The fighter's freezing passive. True when the monster is frozen afterwards.
    bool RollFreezing();
    void Recoil();
    void SlideUnlessFirm(float distance);
    /// A ball about the body at the height of its blows, not about its feet: one at the floor would pass under a
    /// fighter who stands a little away.
    void HitAround(float radius) {
        HitBox(_position() + math::kUp * trHitSphere->localPosition().y, transform(), radius, fAttackPower);
    }
    void KnockDownNear(const Vector3& point, float squaredReach);

    Ref<SceneObject> objPowerDraw;
    Ref<SceneObject> objBreath;
    Ref<Transform> trHitSphere;
    float m_hitSphereRadius = 0.8f;
};
