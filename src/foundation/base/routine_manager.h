#pragma once

#include <list>

#include "foundation/base/scene_singleton.h"

/// Steps each of its routines once a pass, whatever they wait for.
class MicroRoutine {
public:
    void AddRoutine(Routine routine) { _routines.push_back(std::move(routine)); }
    /// A routine added during the pass is stepped in it. An error ends the pass.
    void Run();

private:
    std::list<Routine> _routines;
};

/// Runs many light routines from one routine for each phase of the frame.
class RoutineManager : public SceneSingleton<RoutineManager> {
public:
    static void Describe(Schema<RoutineManager>& schema) {
        schema.Inherit<Component>();
        schema.NeverPlaced("a scheduler that the game offers and that nothing in it starts routines on");
    }

    static void StartUpdateRoutine(Routine routine) { Instance()->updateMicroRoutine.AddRoutine(std::move(routine)); }
    static void StartFixedUpdateRoutine(Routine routine) {
        Instance()->fixedUpdateMicroRoutine.AddRoutine(std::move(routine));
    }
    static void StartEndOfFrameRoutine(Routine routine) {
        Instance()->endOfFrameMicroRoutine.AddRoutine(std::move(routine));
    }
    /// Holds the routine; no phase steps this runner.
    static void StarWaitForRoutine(Routine routine) { Instance()->WaitForMicroRoutine.AddRoutine(std::move(routine)); }

private:
    void Awake() override;

    Routine RunUpdateMicroRoutine() { return RunEvery(Wait::NextFrame(), &RoutineManager::updateMicroRoutine); }
    Routine RunFixedUpdateMicroRoutine() {
        return RunEvery(Wait::PhysicsStep(), &RoutineManager::fixedUpdateMicroRoutine);
    }
    Routine RunEndOfFrameMicroRoutine() {
        return RunEvery(Wait::EndOfFrame(), &RoutineManager::endOfFrameMicroRoutine);
    }
    Routine RunEvery(Wait wait, MicroRoutine RoutineManager::*runner);

    MicroRoutine updateMicroRoutine;
    MicroRoutine fixedUpdateMicroRoutine;
    MicroRoutine endOfFrameMicroRoutine;
    MicroRoutine WaitForMicroRoutine;
};
