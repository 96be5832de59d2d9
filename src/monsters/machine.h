#pragma once

namespace MyFSM {

/// One state of a controller `T`. It is made once and entered many times, so it resets its timers in `Init`.
template <class T>
class FSM {
public:
    virtual ~FSM() = default;

    virtual void Init() = 0;
    virtual void Play() = 0;
    virtual void Exit() = 0;
};

/// Runs one state at a time. The owner keeps the state objects, and the machine is a part of the owner.
template <class T>
class Machine {
public:
    /// Makes the state current without entering it.
    void Set_FSM_State(FSM<T>* state_, T* Owner_) {
        Owner = Owner_;
        fsmCurState = state_;
    }

    void Init() {
        if (fsmCurState) fsmCurState->Init();
    }

    void Play() { FSM_state_check(); }

    void FSM_state_check() {
        if (fsmCurState) fsmCurState->Play();
    }

    /// Changing to the current state does nothing; changing to null leaves the machine idle. A state may change the
    /// state from its own `Init` or `Play`.
    void FSM_Change(FSM<T>* state_) {
        if (state_ == fsmCurState) return;
        fsmPrevState = fsmCurState;
        if (fsmCurState) fsmCurState->Exit();
        fsmCurState = state_;
        Init();
    }

    void Revert() {
        if (fsmPrevState) FSM_Change(fsmPrevState);
    }

    void Exit() {
        if (fsmCurState) fsmCurState->Exit();
        fsmCurState = fsmPrevState = nullptr;
    }

private:
    T* Owner = nullptr;
    FSM<T>* fsmCurState = nullptr;
    FSM<T>* fsmPrevState = nullptr;
};

}  // namespace MyFSM
