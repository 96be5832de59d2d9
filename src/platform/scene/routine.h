#pragma once

#include <coroutine>
#include <exception>
#include <utility>

/// Something that a routine can wait for. It is asked once a frame.
class WaitCondition {
public:
    virtual bool IsMet() const = 0;

protected:
    ~WaitCondition() = default;
};

/// What a routine waits for. Make one with the functions below and `co_await` it.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Condition };

    static constexpr Wait NextFrame() { return {Kind::NextFrame}; }
    /// Game time. A wait of 0 resumes next frame.
    static constexpr Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static constexpr Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    /// After this frame has been drawn; after the next, when that point has been reached already.
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static constexpr Wait PhysicsStep() { return {Kind::PhysicsStep}; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().root->wait = *this;
    }
    void await_resume() const {}

    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
    const WaitCondition* condition = nullptr;  // lives in the waiting routine's frame
};

/// `co_await WaitUntil([this] { return ready; })`. Goes on at once when the condition holds already.
template <class Predicate>
class WaitUntil : public WaitCondition {
public:
    explicit WaitUntil(Predicate predicate) : m_predicate(std::move(predicate)) {}

    bool IsMet() const override { return m_predicate(); }
    bool await_ready() const { return IsMet(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().root->wait = {Wait::Kind::Condition, 0.0f, this};
    }
    void await_resume() const {}

private:
    Predicate m_predicate;
};

/// Work that spans frames: a coroutine that does nothing until a component starts it or another routine awaits it.
/// Take parameters by value, and never make a lambda a routine: references and captures die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() : root(this), innermost(Handle::from_promise(*this)) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        promise_type* root;                             // the outermost routine of a chain of awaits
        std::coroutine_handle<promise_type> caller;     // the routine that awaits this one
        std::coroutine_handle<promise_type> innermost;  // in the root: the routine to resume
        Wait wait;                                      // in the root: what the chain waits for
        bool cancelled = false;                         // in the root
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    /// Runs to the next wait, whatever the last one was for. False once the routine has ended; passes on its error.
    bool Step();
    /// Makes the current step, if one is running, the last.
    void Cancel();
    const Wait& wait() const { return m_handle.promise().wait; }

    // Awaiting a routine runs it in place; the caller goes on in the step in which it ends.
    bool await_ready() const { return !m_handle; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};
