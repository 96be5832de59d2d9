#pragma once

#include "monsters/base/shared_states.h"
#include "monsters/common/common_fsm.h"

namespace monsters {
struct CommonAttack;
}

template <COMMON_STATE Id>
class CommonState : public MonsterState<CommonFSM> {
public:
    explicit CommonState(CommonFSM& owner) : MonsterState(owner, Id) {}
};

using Common_READY = monsters::ReadyState<CommonFSM>;
using Common_AIRBORN = monsters::MarkedAirborneState<CommonFSM>;
using Common_FIRECOLUMN = monsters::FireColumnState<CommonFSM>;

/// Pauses, then decides what to do.
class Common_IDLE : public CommonState<COMMON_STATE::IDLE> {
public:
    using CommonState::CommonState;

private:
    void Enter() override;
    void Play() override;
    State Choose() const;
    State ChooseAsGrunt() const;

    float delayTime = 0.0f;
    float fAttackDis = 4.0f;  // it attacks within the squared distance 2^this
};

/// Makes for a spot beside its target.
class Common_MOVE : public CommonState<COMMON_STATE::MOVE> {
public:
    using CommonState::CommonState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override { m_Owner.Halt(); }
    State ChooseOnArrival() const;

    float delayTime = 0.0f;
    Vector3 MovePos;
};

class Common_GUARD : public monsters::GuardState<CommonFSM> {
public:
    using GuardState::GuardState;

private:
    State Next() const override { return m_Owner.IsAttackCheck() && !m_Owner.IsElite() ? State::ATTACK : State::IDLE; }
};

/// One wind-up over a marker, one blow, and a recovery.
class Common_ATTACK : public CommonState<COMMON_STATE::ATTACK> {
public:
    using CommonState::CommonState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;
    void ChooseAttack();
    void Chase();
    /// Whether the target stands where the chosen blow reaches.
    bool IsInReach() const;
    void CloseIn();
    void StartWindUp();

    float AttackDelayTime = 0.0f;
    float m_AniAttackType = 0.0f;
    const monsters::CommonAttack* m_attack = nullptr;  // the chosen one, if its type has a table of them
    bool m_IsAttack = false;                           // the blow has been struck
    bool IsTracking = false;                           // a festering ghoul has caught up
    bool IsClosingIn = false;  // walking up to within the chosen blow's reach before the wind-up
};

/// The butcher's flurry, the glutton's charge and the champion's whirl.
class Common_SKILL : public CommonState<COMMON_STATE::SKILL> {
public:
    using CommonState::CommonState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;
    void Charge();
    void Finish();

    float fdelayTime = 1.0f;  // game time of the next hit of a charge
};

/// The champion's leap. Its clip ends it.
class Common_SLAM : public CommonState<COMMON_STATE::SLAM> {
public:
    using CommonState::CommonState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;
};

class Common_DIE : public monsters::DeathState<CommonFSM> {
public:
    using DeathState::DeathState;

private:
    void Enter() override;
    void PayOut() override;

    int m_itemValue = 0;  // 1 for a coin
};

class Commons_STURN : public monsters::KnockedDownState<CommonFSM> {
public:
    using KnockedDownState::KnockedDownState;

private:
    void Enter() override;
    void Leave() override;
};

class Common_KNOCKBACK : public CommonState<COMMON_STATE::KNOCKBACK> {
public:
    using CommonState::CommonState;

private:
    void Enter() override;
    void Play() override { IdleAfter(m_Owner.HitDelayTime); }
};

class Common_GROGGY : public CommonState<COMMON_STATE::GROGGY> {
public:
    using CommonState::CommonState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;

    Ref<SceneObject> m_stars;
};

class Common_FREEZING : public CommonState<COMMON_STATE::FREZZING> {
public:
    using CommonState::CommonState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;

    float m_PrevSpeed = 1.0f;
};

// The rest are entered only on request, through `ChageFSM`.

class Common_BLOCK : public monsters::BlockState<CommonFSM> {
public:
    explicit Common_BLOCK(CommonFSM& owner) : BlockState(owner, 1.25f) {}
};

class Common_RECOVERY : public CommonState<COMMON_STATE::RECOVERY> {
public:
    using CommonState::CommonState;

private:
    void Play() override;
};

class Common_COUNTER : public CommonState<COMMON_STATE::COUNTER> {
public:
    using CommonState::CommonState;

private:
    void Enter() override;
    void Play() override;
};

class Common_RUNAWAY : public CommonState<COMMON_STATE::RUNAWAY> {
public:
    using CommonState::CommonState;

private:
    void Enter() override;
    void Play() override;

    float delayTime = 0.0f;
    Vector3 vMovePos;
};

/// Draws on the companion's shadow to heal every monster.
class Common_ROAR : public CommonState<COMMON_STATE::ROAR> {
public:
    using CommonState::CommonState;

private:
    void Enter() override;
    void Play() override;
    void Leave() override;
};

/// Marks a monster that rolls; it has no behaviour.
class Common_ROLL : public Component {
public:
    static void Describe(Schema<Common_ROLL>& schema) {
        schema.Inherit<Component>();
        schema.NeverPlaced("it has no fields and does nothing");
    }
};
