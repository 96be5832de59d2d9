#pragma once

#include <array>
#include <memory>

#include "monsters/base/walking_monster.h"
#include "monsters/machine.h"

/// A state that keeps its owner's `CurState` and `PrevState`, and its own time of entry.
template <class Owner>
class MonsterState : public MyFSM::FSM<Owner> {
public:
    using State = typename Owner::State;

    MonsterState(Owner& owner, State id) : m_Owner(owner), m_id(id) {}

    State id() const { return m_id; }

    void Init() final {
        m_Owner.CurState = m_id;
        RestartTimer();
        Enter();
    }

    void Play() override {}

    void Exit() final {
        Leave();
        m_Owner.PrevState = m_id;
    }

protected:
    virtual void Enter() {}
    virtual void Leave() {}

    void RestartTimer() { m_startTime = Clock::time(); }
    bool After(float seconds) const { return Monster::WaitDelay(m_startTime, seconds); }
    void Go(State state) { m_Owner.ChageFSM(state); }
    void IdleAfter(float seconds) {
        if (After(seconds)) Go(State::IDLE);
    }
    Animator& animator() const { return *m_Owner.m_Animator; }
    NavAgent& agent() const { return *m_Owner.pathFinder; }

    Owner& m_Owner;

private:
    State m_id;
    float m_startTime = 0.0f;
};

/// A monster with one state object for each value of `StateEnum` below `END`. A slot may stay empty.
template <class Owner, class StateEnum>
class MonsterController : public WalkingMonster {
public:
    using State = StateEnum;

    /// Only a revival leaves DIE. Before the start the state is merely chosen, and is entered then.
    void ChageFSM(State state) {
        if (CurState == State::DIE && IsDead()) return;
        if (HasStarted()) return FSM_machine.FSM_Change(Slot(state).get());
        FSM_machine.Set_FSM_State(Slot(state).get(), static_cast<Owner*>(this));
        CurState = state;
    }
    void FSM_init() final { FSM_machine.Init(); }
    void FSM_PLAY() final { FSM_machine.Play(); }
    void FSM_Exit() { FSM_machine.Exit(); }

    template <class... States>
    bool IsIn(States... states) const {
        return ((CurState == states) || ...);
    }
    bool IsAirborn() const { return IsIn(State::AIRBORN); }
    bool IsAttackCheck() const { return TargetDistance() < AttackReach() && !IsAirborn() && !IsStun(); }

    void OnFinishHit(float damage, float index) override {
        Monster::OnFinishHit(damage, index);
        Flash();
        if (Survives()) ChageFSM(State::STURN);
    }

    State CurState{};
    State PrevState{};  // the state that was left last

protected:
    template <class... Classes>
    void AddStates() {
        (AddState(std::make_unique<Classes>(static_cast<Owner&>(*this))), ...);
    }

    /// After a loss of HP: dies when none is left.
    bool Survives() {
        if (!IsDead()) return true;
        ChageFSM(State::DIE);
        return false;
    }

    virtual float TargetDistance() const { return Distance(); }

private:
    void OnGameOver() final { ChageFSM(State::IDLE); }

    auto& Slot(State state) { return m_arryState.at(static_cast<size_t>(state)); }
    void AddState(std::unique_ptr<MonsterState<Owner>> state) {
        const State id = state->id();
        Slot(id) = std::move(state);
    }

    MyFSM::Machine<Owner> FSM_machine;
    std::array<std::unique_ptr<MyFSM::FSM<Owner>>, static_cast<size_t>(State::END)> m_arryState;
};
