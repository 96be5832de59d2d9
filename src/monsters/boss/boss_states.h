#pragma once

#include "monsters/base/shared_states.h"
#include "monsters/boss/boss_fsm.h"

template <BOSS_STATE Id>
class BossState : public MonsterState<BossFSM> {
public:
    explicit BossState(BossFSM& owner) : MonsterState(owner, Id) {}
};

using Boss_READY = monsters::ReadyState<BossFSM>;
using Boss_AIRBORN = monsters::AirborneState<BossFSM>;
using Boss_STURN = monsters::KnockedDownState<BossFSM>;
using Boss_FIRECOLUMN = monsters::FireColumnState<BossFSM>;

/// Pauses, then announces a new phase or chooses a move.
class Boss_IDLE : public BossState<BOSS_STATE::IDLE> {
public:
    using BossState::BossState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override { m_Owner.FaceApro(); }

    // Asking for the timed skill restarts its timer, so the order of the questions matters.
    State ZombiBoss(bool isNear);
    State GhoulBoss(bool isNear);
    State DemonBoss(bool isNear);
    /// Whether it is far from where it started.
    bool IsStartDistance() const;

    float delayTime = 0.0f;
};

/// Walks to where the fighter stood.
class Boss_MOVE : public BossState<BOSS_STATE::MOVE> {
public:
    using BossState::BossState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override { m_Owner.Halt(); }

    Vector3 MovePos;
};

/// Returns to where it started, to cast from there.
class Boss_SKILLMOVE : public BossState<BOSS_STATE::SKILLMOVE> {
public:
    using BossState::BossState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override { m_Owner.Halt(); }
};

class Boss_GUARD : public BossState<BOSS_STATE::GUARD> {
public:
    using BossState::BossState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override { m_Owner.ShowWalk(false); }

    int direction = 0;
};

/// The roar of a new phase.
class Boss_PATTERN : public BossState<BOSS_STATE::PATTERNCHANGE> {
public:
    using BossState::BossState;

private:
    void Enter() override;
    void Play() override;
};

class Boss_DIE : public monsters::DeathState<BossFSM> {
public:
    using DeathState::DeathState;

private:
    void Enter() override;
    void PayOut() override;
};

/// A chain of blows, each boss's own.
class Boss_ATTACK : public BossState<BOSS_STATE::ATTACK> {
public:
    using BossState::BossState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;

    void EnterAsDemon();
    void ZombiBoss();
    void GhoulBoss();
    void DemonBoss();
    void GhoulBossAim();
    void DemmonBossAim();
    void Blow(float secondsToNext);
    /// Counts a blow off. False when it was the last.
    bool HasMoreBlows();
    void GuardOrMove();

    float AttackDelayTime = 0.0f;
    float m_AniAttackType = 0.0f;
    int m_AttackCount = 0;
    bool m_IsAttack = false;
    bool m_IsLook = false;
    bool IsComboAttack = false;  // it has aimed, and the blow is next
};

/// The king's stomp, or the ghoul's volleys of poison.
class Boss_SKILL : public BossState<BOSS_STATE::SKILL> {
public:
    using BossState::BossState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;

    void GhoulBoss();
    void GhoulBossAim();

    float delayTime = 3.5f;  // the ghoul shortens it for good
    int m_AttackCount = 0;
    bool m_IsAttack = false;  // the last volley is under way
    bool IsComboAttack = false;
};

/// The king fetches his rock. The clip throws it and ends the state.
class Boss_THROW : public BossState<BOSS_STATE::THROW> {
public:
    using BossState::BossState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;
    void Throw();

    bool IsThrow = false;
};

/// The ghoul's leap. The clip ends it.
class Boss_SLAM : public BossState<BOSS_STATE::SLAM> {
public:
    using BossState::BossState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;
    void ActiveSlam();

    bool IsSlam = false;
    Vector3 vtargetPos;
};

class Boss_POWERDRAW : public BossState<BOSS_STATE::POWERDRAW> {
public:
    using BossState::BossState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;
};

class Boss_BREATH : public BossState<BOSS_STATE::BREATH> {
public:
    using BossState::BossState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;
};

// The rest are entered only on request, through `ChageFSM`.

class Boss_BLOCK : public monsters::BlockState<BossFSM> {
public:
    explicit Boss_BLOCK(BossFSM& owner) : BlockState(owner, 3.0f) {}
};

class Boss_LONGATTACK : public BossState<BOSS_STATE::LONGATTACK> {
public:
    using BossState::BossState;

private:
    void Enter() override { m_Owner.Halt(); }
    void Play() override;
};

class Boss_RECOVERY : public BossState<BOSS_STATE::RECOVERY> {
public:
    using BossState::BossState;

private:
    void Enter() override { m_Owner.eventDieCallback(&m_Owner); }
};

/// Leaps to `vJumpPos`.
class Boss_JUMP : public BossState<BOSS_STATE::JUMP> {
public:
    using BossState::BossState;

    /// The whole of a ballistic arc at once.
    void Jumps();
    /// One frame of a slower leap.
    void Jump();

    Vector3 vJumpPos;

private:
    void Enter() override;
    void Play() override { Jumps(); }
    void Leave() override;

    Vector3 vStartPos;
    float _jumpTime = 0.0f;
};

/// Marks a boss's fire; it has no behaviour.
class Boss_SkillFire : public Component {
public:
    static void Describe(Schema<Boss_SkillFire>& schema) {
        schema.Inherit<Component>();
        schema.NeverPlaced("it has no fields and does nothing");
    }
};
