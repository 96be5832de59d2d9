#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

class RunningRoutine final : public Tracked {
public:
    RunningRoutine(Ref<Component> owner, Routine routine, std::string_view name)
        : m_owner(owner), m_routine(std::move(routine)), m_name(name) {}

    std::string_view name() const { return m_name; }
    void Stop();

private:
    friend class RoutineScheduler;

    Ref<Component> m_owner;
    Routine m_routine;
    std::string_view m_name;
    Wait m_wait;
    double m_due = 0.0;
    int64_t m_waitingSinceFrame = 0;
    int64_t m_waitingSincePass = 0;
};

/// Resumes the started routines, in the order in which they were started.
class RoutineScheduler {
public:
    enum class Pass { Frame, PhysicsStep, EndOfFrame };

    RunningRoutine& Add(Ref<Component> owner, Routine routine, std::string_view name);
    void Resume(RunningRoutine& routine);
    void Run(Pass pass);
    /// Frees the routines that have ended. Only while none is running.
    void Sweep();

private:
    bool IsDue(const RunningRoutine& routine, Pass pass) const;

    std::vector<std::unique_ptr<RunningRoutine>> m_routines;
    int64_t m_pass = 0;
};
