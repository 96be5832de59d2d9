/*
 * Registers the animation components and runs them once per animation phase. Animators and clip
 * players write the pose first, and the limb solvers then bend the arms on top of it.
 */
#include "platform/animation/animation.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/limb_solver.h"
#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"

namespace animation {
namespace {

// Two hands that reach for each other need a second round to meet.
constexpr int kSolverRounds = 2;

void Step() {
    LiveList<LimbSolver>& solvers = Global<LiveList<LimbSolver>>();
    // Otherwise a bone that no clip moves would keep the last solution.
    solvers.ForEach([](LimbSolver& solver) { solver.Undo(); });
    Global<LiveList<Animator>>().ForEach([](Animator& animator) { animator.Step(); });
    Global<LiveList<ClipPlayer>>().ForEach([](ClipPlayer& player) { player.Step(); });
    // All save their bones before any solves, so none saves another's solution.
    solvers.ForEach([](LimbSolver& solver) { solver.Begin(); });
    for (int round = 0; round < kSolverRounds; ++round) solvers.ForEach([](LimbSolver& solver) { solver.Solve(); });
}

}  // namespace

void Install(ComponentRegistry& registry) {
    registry.Add<Animator, ClipPlayer, LimbSolver, BodySolver>();
    frame_loop::AddSystem(Phase::Animation, &Step);
}

}  // namespace animation
