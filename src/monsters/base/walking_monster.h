#pragma once

#include "heroes/effects/fx_pool.h"
#include "monsters/monster.h"
#include "platform/animation/animation_id.h"
#include "platform/render/material.h"

class Camera;
class ParticleSystem;
class SkinnedMeshRenderer;

/// The body of every monster that walks and is driven by states: its routine, its hit flash, its gauge, and the moves
/// that its states are made of.
class WalkingMonster : public Monster {
public:
    static constexpr const char* strHitSword = "Sword_Attack1";
    static constexpr const char* strHitSword5 = "Sword_Attack5";
    static constexpr const char* strBlock = "Block";
    static constexpr const char* strMonAttack = "MonAttack";
    static constexpr const char* strMonsterGrowls = "monsterGrowls";
    static constexpr const char* strMonsterCharge = "monsterCharge";

    /// The values of the animator's "fspeed". Below these are the two directions of circling.
    static constexpr float kWalkGait = 2.0f;
    static constexpr float kRunGait = 3.0f;

    static void Describe(Schema<WalkingMonster>& schema);

    virtual void FSM_init() = 0;
    virtual void FSM_PLAY() = 0;

    void OnFinishAddHit() override;
    void OnKnockBack() override;
    void OnAniEventTargetAim(float) override { FaceApro(); }

    bool IsDead() const { return HP <= 0.0f; }
    bool IsElite() const { return eMonGrade == MonsterGrade::eELITE; }
    bool IsStun() const;
    void PlayStun();
    void Die() { Poison = Bleeding = 0; }

    void FaceApro() { LookAT(_trApro); }
    void TurnToApro(float degreesPerSecond);
    void TurnTo(const Vector3& point, float degreesPerSecond);
    /// The point `distance` further from the fighter, on the level.
    Vector3 AwayFromApro(float distance) const;
    Vector3 Ahead(float distance) const { return _position() + transform()->forward() * distance; }
    /// Sets off; the walk is shown by `ShowWalk`.
    void WalkTo(const Vector3& goal, float speed, float gait);
    /// Lays the path of a leap, which begins when the agent is set moving.
    void AimLeap(const Vector3& landing);
    void ShowWalk(bool isWalking);
    void Halt();
    bool HasArrived(float within = 1.0f) const;
    /// Ends slides and lunges.
    void StopSliding();
    /// Half a degree around the fighter, facing him; direction 0 is to its own left.
    void CircleApro(int direction);
    /// During a leap it does not swerve round others.
    void Avoid(bool avoids);

    /// Draws back for an attack variant, and holds the pose until the blow.
    void WindUp(float variant);
    void Strike(float variant);
    void EndAttack();
    /// Leaves the clip of an action that was cut short, so that its blow does not land later.
    void DropAction();
    void Flinch();
    void ShowAim(Fx_Pool::eFxAimType shape, const Vector3& size, Ref<Transform> anchor = nullptr);

    Ref<Transform> TrSmokePos;
    Ref<Transform> trFirePos;
    Vector3 vPrevAimPos;
    float HitDelayTime = 1.25f;
    bool IsSkill = false;  // the moving part of a skill is running

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    bool HasStarted() const { return m_hasStarted; }
    /// After the base's start, before the first tick.
    virtual void OnStarted() {}
    /// What the controller does in a frame.
    virtual void Tick() = 0;
    virtual void OnGameOver() = 0;
    /// What every `Refresh` restores. `RestartRoutine` follows, once the state is set.
    void Revive();
    void RestartRoutine();

    /// A walking fighter has to go round monsters; a standing one is not shoved by them.
    void UpdateAvoidancePriority();
    void Flash();
    void FlinchAtRandom();
    void Slide(float distance);
    /// A quick step forward, which a fighter in the way cuts short.
    void Lunge(float distance);
    void ShowBlock();
    /// The dust, sound and trail of a melee blow.
    void ShowSwing();
    void ShowDust();
    void PlayBlockPose();
    /// The arrow of an archer or the fire ball of a mage.
    void Shoot();
    /// Three jets in a fan, each tipped down by up to `mostPitch` degrees.
    void SpitPoison(float mostPitch);
    /// Within `halfAngle` degrees of its forward and the squared distance.
    bool IsInCone(const Vector3& point, float halfAngle, float squaredReach) const;
    /// The squared distance within which it may attack.
    float AttackReach() const;
    /// Rejects an animator with a clip in that state which does not call the event.
    void RequireEvent(AnimationId state, std::string_view event) const;

    Ref<ParticleSystem> slashLine;

private:
    Routine IFSM_PLAY();
    Routine IBackMove(Vector3 point);
    void EndFlash();
    void MatchPace();
    void RollFinishType();

    Ref<SkinnedMeshRenderer> skinnedMesh;
    Ref<Camera> m_camera;
    MaterialPropertyBlock materialPropertyBlock;
    float hitMatTime = 0.0f;  // game time at which the flash ends
    bool m_isFlashing = false;
    bool m_hasStarted = false;
    float m_figureScale = 1.0f;
    Vector3 m_lastPosition;
};
