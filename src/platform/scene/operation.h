#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/callback.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

enum class OperationStatus { Pending, Succeeded, Failed };

/// A handle to work that finishes in a later frame, such as a load. Copies share one state; main thread only.
/// `co_await operation` yields the result, which is empty after a failure.
template <class T>
class Operation {
public:
    OperationStatus status() const { return m_state->status; }
    bool IsDone() const { return status() != OperationStatus::Pending; }
    bool Succeeded() const { return status() == OperationStatus::Succeeded; }
    const T& result() const { return m_state->result; }
    const std::string& error() const { return m_state->error; }
    /// In [0, 1].
    float progress() const { return IsDone() ? 1.0f : m_state->progress; }

    /// Called once when the work ends, or at once when it has ended already.
    void OnCompleted(Callback<const Operation&> callback) const {
        if (IsDone()) {
            callback(*this);
        } else {
            m_state->callbacks.push_back(std::move(callback));
        }
    }

    /// Lets go of the result, so that an asset which nothing else holds can be unloaded.
    void Release() const { m_state->result = T{}; }

    // For whoever does the work.
    void progress(float value) const { m_state->progress = value; }
    void Succeed(T value) const {
        m_state->result = std::move(value);
        Finish(OperationStatus::Succeeded);
    }
    void Fail(std::string reason) const {
        m_state->error = std::move(reason);
        Finish(OperationStatus::Failed);
    }

    auto operator co_await() const { return Awaiter(*this); }

private:
    struct State {
        OperationStatus status = OperationStatus::Pending;
        T result{};
        float progress = 0.0f;
        std::string error;
        std::vector<Callback<const Operation&>> callbacks;
    };

    struct IsFinished {
        bool operator()() const { return operation.IsDone(); }
        Operation operation;
    };

    struct Awaiter final : WaitUntil<IsFinished> {
        explicit Awaiter(const Operation& awaited) : WaitUntil<IsFinished>({awaited}), operation(awaited) {}
        T await_resume() const { return operation.result(); }
        Operation operation;
    };

    void Finish(OperationStatus outcome) const {
        const Operation self = *this;  // a callback may drop the handle that this was called on
        self.m_state->status = outcome;
        for (const auto& callback : std::exchange(self.m_state->callbacks, {})) {
            Guarded(callback.owner().get(), [&] { callback(self); });
        }
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
