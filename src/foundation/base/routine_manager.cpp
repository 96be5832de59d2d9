/*
 * Three endless routines, started on waking, each wait for one phase of the frame and then step
 * that phase's list, dropping a routine once its `Step` returns false.
 */
#include "foundation/base/routine_manager.h"

void MicroRoutine::Run() {
    for (auto routine = _routines.begin(); routine != _routines.end();) {
        routine = routine->Step() ? std::next(routine) : _routines.erase(routine);
    }
}

void RoutineManager::Awake() {
    StartRoutine(RunUpdateMicroRoutine());
    StartRoutine(RunFixedUpdateMicroRoutine());
    StartRoutine(RunEndOfFrameMicroRoutine());
}

Routine RoutineManager::RunEvery(Wait wait, MicroRoutine RoutineManager::*runner) {
    for (;;) {
        co_await wait;
        (this->*runner).Run();
    }
}
