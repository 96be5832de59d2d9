#pragma once

#include "monsters/base/monster_controller.h"

class ThrowRock;

// clang-format off
enum class BOSS_STATE {
    READY, IDLE, MOVE, ATTACK, DIE, AIRBORN, SKILL, LONGATTACK, BLOCK, STURN, RECOVERY, GROGGY, GUARD, KNOCKBACK,
    THROW, POWERDRAW, BREATH, JUMP, SKILLMOVE, SLAM, PATTERNCHANGE, FIRECOLUMN, END,
};
// clang-format on

/// The three bosses. A boss is always after the fighter, learns moves as its HP falls, and stays where it dies.
class BossFSM : public MonsterController<BossFSM, BOSS_STATE> {
public:
    using BOSS_STATE = ::BOSS_STATE;

    BossFSM() { Init(); }

    static void Describe(Schema<BossFSM>& schema);
    void Validate() const override;

    /// The phase that it has announced and its skill timer carry over.
    void Refresh() override;
    /// The HP phase, 0 to 3.
    int GetBossPatternID() const;
    /// Whether the timed skill is due. A yes restarts the timer.
    bool IsSkillDelay();
    bool IsJumping() const { return IsAirborn(); }
    Vector3 RandAttackAround() const;
    /// A melee blow at both heroes, in a cone `viewAngle` wide that reaches the squared distance 2^`attDist`.
    void AttackHit(float viewAngle, float attDist);
    void ShowHandCharges(bool isShown);

    // The main and the single hit always count as the fighter's.
    void OnHit(float damage, bool isCritical, int agro) override;
    void OnHitOne(float damage, int agro) override;
    void OnHitNotAni(float damage, int agro) override;
    void OnHitAirBorn(float damage, bool isCrtical, int Agro) override;
    void OnKnockDown() override;
    void OnFireColumn() override;

    // Clip events.
    void OnAniEventHit(float value) override;
    void OnAniEventSkillHit(float value) override;
    void OnAniEventLongHit(float value) override;
    void OnAniEventCircleHit(float value) override;
    void OnAniEventArrow(float value) override;
    void OnAniEventCounter();
    void OnAniAttackMove();
    /// Marks the ground of the smash that follows.
    void OnAniSmashAim();
    void OnAniSmash();
    void OnAniStompStart();
    void OnAniStompEnd();
    void OnAniShardAttack();
    void OnAniFireBall();
    void OnAniRoarSkill();
    void OnAniEventBreath(float value) override;
    void OnAniEventPowerDraw(float value);
    void OnAniRoar();
    void OnAniJump();
    void OnAniJumpEnd();
    void OnAniThrow();
    void OnAniThrowFire();
    void OnAniEventSkillStart() { IsSkill = true; }
    void OnAniSkillEnd();
    void OnAniKnockBack() {}
    void OnAniBite() {}

    Ref<SceneObject> objDrawCharge;
    Ref<SceneObject> objLazerBeam;
    Ref<Transform> TrRockPos;
    Ref<ThrowRock> m_ThrowRock;
    Vector3 vStartPos;
    int CurPattern = 0;  // the phase that it has announced
    float skillDelayTime = 30.0f;
    float skillStartTime = 0.0f;

private:
    void Init();
    void OnStarted() override;
    void Tick() override;
    float TargetDistance() const override { return DistanceApro(); }

    void ReflectThorns();
    void HitAproNear(const Vector3& point);
    void ShowShards(Fx_Pool::EffectType kind);

    Ref<Transform> TrSkillPos;
    Ref<SceneObject> objRightCharge;
    Ref<SceneObject> objLeftCharge;
    Ref<Transform> trFirboll;
};
