/*
 * Moves a practice monster between small state classes, which Init registers once. The states
 * decide in Play when to go on, while the hit handlers force a change from outside. Those handlers
 * let the base class apply the damage first and then ask Survives before they go on to
 * eventDamage. Tick plays the current state and then refreshes the avoidance priority.
 */
#include "monsters/tutorial/tuto_monster_fsm.h"

#include "monsters/base/shared_states.h"

using namespace monsters;

namespace {

constexpr float kMaxHp = 200.0f;
constexpr float kReportedHpShare = 0.8f;
constexpr float kBackOffDistance = 1.25f;
constexpr float kKnockDownAttackFactor = 2.0f;
constexpr float kIdleSeconds = 0.5f;
constexpr float kWalkSeconds = 5.0f;
constexpr float kWalkSpeed = 3.0f;
constexpr float kGuardRange = 4.0f;  // squared

using TutoMon_READY = ReadyState<TutoMonsterFSM>;
using TutoMon_GUARD = GuardState<TutoMonsterFSM>;

class TutoMon_IDLE : public MonsterState<TutoMonsterFSM> {
public:
    explicit TutoMon_IDLE(TutoMonsterFSM& owner) : MonsterState(owner, State::IDLE) {}

private:
    void Enter() override {
        m_Owner.Halt();
        // A monster that arrives here without health goes on to DIE instead of waiting to walk.
        if (m_Owner.IsDead()) Go(State::DIE);
    }

    void Play() override {
        if (After(kIdleSeconds)) Go(State::MOVE);
    }
};

class TutoMon_MOVE : public MonsterState<TutoMonsterFSM> {
public:
    explicit TutoMon_MOVE(TutoMonsterFSM& owner) : MonsterState(owner, State::MOVE) {}

private:
    void Enter() override { m_Owner.FaceApro(); }

    void Play() override {
        // The time limit is tested first, so after five seconds he rests even if the fighter is
        // near. Each change returns, so that no further walk order is given on the way out.
        if (After(kWalkSeconds)) return Go(State::IDLE);
        // Both sides are squared distances, so 4 stands for 2 units.
        if (m_Owner.DistanceApro() < kGuardRange) return Go(State::GUARD);
        m_Owner.WalkTo(m_Owner._trApro->position(), kWalkSpeed, TutoMonsterFSM::kWalkGait);
        m_Owner.ShowWalk(true);
    }

    void Leave() override { m_Owner.Halt(); }
};

class TutoMon_AIRBORN : public MarkedAirborneState<TutoMonsterFSM> {
public:
    using MarkedAirborneState::MarkedAirborneState;

private:
    void Enter() override {
        MarkedAirborneState::Enter();
        m_Owner.eventAirBorn();
    }
};

// It has no Play of its own, so nothing in this class ends the state.
class TutoMon_STURN : public MonsterState<TutoMonsterFSM> {
public:
    explicit TutoMon_STURN(TutoMonsterFSM& owner) : MonsterState(owner, State::STURN) {}

private:
    void Enter() override { m_Owner.eventDown(); }
};

class TutoMon_DIE : public DeathState<TutoMonsterFSM> {
public:
    using DeathState::DeathState;

private:
    void Enter() override {
        DeathState::Enter();
        CountKill();
    }

    void PayOut() override {
        Show(Effect::Fx_Death, m_Owner._position());
        m_Owner.eventDieCallback(&m_Owner);
        // Switched off last, so that the effect and the callback still find the object active.
        m_Owner.SetActive(false);
    }
};

}  // namespace

void TutoMonsterFSM::Init() {
    AddStates<TutoMon_READY, TutoMon_IDLE, TutoMon_MOVE, TutoMon_DIE, TutoMon_AIRBORN, TutoMon_STURN, TutoMon_GUARD>();
    // The states must be registered before the first change into one of them.
    ChageFSM(State::IDLE);
}

void TutoMonsterFSM::OnStarted() {
    m_MaxHP = kMaxHp;
    // A monster already in DIE does not get his health back.
    if (!IsIn(State::DIE)) HP = MaxHP();
}

void TutoMonsterFSM::Tick() {
    FSM_PLAY();
    UpdateAvoidancePriority();
}

void TutoMonsterFSM::ReportDamage() {
    // With a maximum of 200 the bound is 160: a hit that leaves 150 is reported, one that leaves
    // exactly 160 is not.
    if (HP < kReportedHpShare * MaxHP()) eventDamage();
}

void TutoMonsterFSM::OnHit(float damage, bool isCritical, int) {
    if (IsIn(State::DIE)) return;
    // The caller's agro value is ignored in favour of the fighter's.
    Monster::OnHit(damage, isCritical, kFighterAgro);
    Flash();
    if (!Survives()) return;
    FlinchAtRandom();
    // A monster in the air is not pushed back.
    if (!IsAirborn()) Slide(kBackOffDistance);
    FaceApro();
    ReportDamage();
}

void TutoMonsterFSM::OnHitOne(float damage, int agro) {
    Monster::OnHitOne(damage, agro);
    if (!Survives()) return;
    ReportDamage();
    Sound(strHitSword);
    Flash();
    Flinch();
}

void TutoMonsterFSM::OnHitNotAni(float damage, int agro) {
    Monster::OnHitNotAni(damage, agro);
    if (Survives()) Flash();
}

void TutoMonsterFSM::OnHitAirBorn(float damage, bool, int) {
    OnHitOne(damage, kFighterAgro);
    // The state is read after the damage, so one that has become DIE by then is kept, as are STURN
    // and a flight already under way.
    if (IsIn(State::IDLE, State::MOVE, State::GUARD)) ChageFSM(State::AIRBORN);
}

void TutoMonsterFSM::OnKnockDown() {
    if (IsDead()) return;
    OnHitOne(kKnockDownAttackFactor * UserData::AttackDamage() * ResultDamage(), kFighterAgro);
    ChageFSM(State::STURN);
}

void TutoMonsterFSM::OnGroggy() {
    Monster::OnGroggy();
    ChageFSM(State::GROGGY);
}
