/*
 * Drives one frame as a fixed sequence of system phases, component handlers, routines and tweens.
 * Systems, pacing, the physics remainder and the quit flag live in one global state that
 * `Shutdown` resets, while posted functions wait in a separate queue under a mutex.
 */
#include "platform/scene/frame_loop.h"

#include <array>
#include <mutex>

#include "platform/core/clock.h"
#include "platform/scene/tween_state.h"
#include "platform/scene/world.h"

namespace frame_loop {
namespace {

struct LoopState {
    // Sized by the last phase, so `Layout` must stay the last enumerator.
    std::array<std::vector<void (*)()>, static_cast<size_t>(Phase::Layout) + 1> systems;
    Pacing pacing;
    float owedPhysicsSeconds = 0.0f;
    bool quitRequested = false;
};

// Not a `Global`, because other threads post to it.
std::mutex g_postedMutex;
std::vector<std::function<void()>> g_posted;

std::vector<std::function<void()>> TakePosted() {
    // The lock covers only the swap. The functions run without it, so one of them may call `Post`
    // without a deadlock.
    const std::scoped_lock lock(g_postedMutex);
    return std::exchange(g_posted, {});
}

void Run(Phase phase) {
    for (const auto system : Global<LoopState>().systems[static_cast<size_t>(phase)]) Guarded(nullptr, system);
}

void StepPhysics(World& world) {
    float& owed = Global<LoopState>().owedPhysicsSeconds;
    // The remainder carries over between frames. With frames of 1/60 s and steps of 0.02 s, the
    // first frame owes 0.0167 and takes no step; the second owes 0.0333, takes one and leaves
    // 0.0133.
    for (owed += Clock::deltaTime(); owed >= Clock::kPhysicsStepSeconds; owed -= Clock::kPhysicsStepSeconds) {
        Run(Phase::PhysicsStep);
        world.routines().Run(RoutineScheduler::Pass::PhysicsStep);
    }
}

}  // namespace

void AddSystem(Phase phase, void (*system)()) {
    Global<LoopState>().systems[static_cast<size_t>(phase)].push_back(system);
}

void Step(const std::function<void()>& draw) {
    World& world = World::Get();
    Clock::Advance();
    // Taken before any system runs: whatever is posted from here on waits for the next frame.
    const std::vector<std::function<void()>> posted = TakePosted();
    Run(Phase::SceneLoad);
    for (const auto& function : posted) Guarded(nullptr, function);
    world.RunStarts();
    StepPhysics(world);
    Run(Phase::Touches);
    // Repeated before updates, late updates and layout, so that components which the preceding
    // steps brought in are started first.
    world.RunStarts();
    world.RunUpdates();
    world.routines().Run(RoutineScheduler::Pass::Frame);
    Global<TweenSystem>().Step();
    Run(Phase::Agents);
    Run(Phase::Animation);
    Run(Phase::Particles);
    world.RunStarts();
    world.RunLateUpdates();
    world.RunStarts();
    Run(Phase::Layout);
    if (draw) draw();
    world.routines().Run(RoutineScheduler::Pass::EndOfFrame);
    world.FinishFrame();
}

void Post(std::function<void()> function) {
    const std::scoped_lock lock(g_postedMutex);
    g_posted.push_back(std::move(function));
}

Pacing& pacing() {
    return Global<LoopState>().pacing;
}

void RequestQuit() {
    Global<LoopState>().quitRequested = true;
}

bool QuitRequested() {
    return Global<LoopState>().quitRequested;
}

void Shutdown() {
    World::Get().Quit();
    // Dropped without being run, and before the reset, while the state that their captures may
    // refer to still exists.
    TakePosted();
    ResetProcessState();
    TakePosted();  // from threads that the reset has just joined
}

}  // namespace frame_loop
