/*
 * Keeps the started routines and decides, pass by pass, which of them go on. Run asks IsDue about
 * the living ones and hands those that are due to Resume, which steps them and notes the next wait
 * with the frame and pass in which it began. Stopped routines stay in the list until Sweep, so one
 * may stop itself while it runs.
 */
#include "platform/scene/routine_scheduler.h"

#include "platform/core/clock.h"
#include "platform/scene/scene_object.h"

namespace {
// Thirty frames of 1/60 s must make half a second, whatever the rounding.
constexpr double kSlackSeconds = 1e-5;
}  // namespace

void RunningRoutine::Stop() {
    m_routine.Cancel();
    Expire();
}

RunningRoutine& RoutineScheduler::Add(Ref<Component> owner, Routine routine, std::string_view name) {
    return *m_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine), name));
}

void RoutineScheduler::Resume(RunningRoutine& routine) {
    bool goesOn = false;
    // Guarded logs an error and leaves goesOn false, so a routine that threw is stopped like one
    // that ended.
    Guarded(routine.m_owner.get(), [&] { goesOn = routine.m_routine.Step(); });
    if (!goesOn) return routine.Stop();

    routine.m_wait = routine.m_routine.wait();
    const double now = routine.m_wait.kind == Wait::Kind::RealSeconds ? Clock::preciseRealTime() : Clock::preciseTime();
    // A wait of 0.5 s begun at 2.0 is due at 2.49999.
    routine.m_due = now + routine.m_wait.seconds - kSlackSeconds;
    routine.m_waitingSinceFrame = Clock::frame();
    routine.m_waitingSincePass = m_pass;
}

bool RoutineScheduler::IsDue(const RunningRoutine& routine, Pass pass) const {
    if (routine.m_waitingSincePass == m_pass) return false;
    const Wait& wait = routine.m_wait;
    if (pass == Pass::PhysicsStep) return wait.kind == Wait::Kind::PhysicsStep;
    if (pass == Pass::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
    if (wait.kind == Wait::Kind::Condition) return wait.condition->IsMet();
    // Keeps a routine that began its wait in another pass of this frame from going on before the
    // next. Conditions, tested above, may.
    if (routine.m_waitingSinceFrame == Clock::frame()) return false;
    switch (wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::Seconds: return Clock::preciseTime() >= routine.m_due;
        case Wait::Kind::RealSeconds: return Clock::preciseRealTime() >= routine.m_due;
        default: return false;
    }
}

void RoutineScheduler::Run(Pass pass) {
    ++m_pass;
    // Routines added during the loop are left for a later pass. They may make the list reallocate,
    // but the routines themselves stay where they are.
    for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
        RunningRoutine& routine = *m_routines[i];
        try {
            if (routine.alive() && IsDue(routine, pass)) Resume(routine);
        } catch (...) {  // from the routine's condition
            LogCurrentException(routine.m_owner.get());
            routine.Stop();
        }
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(m_routines, [](const auto& routine) { return !routine->alive(); });
}
