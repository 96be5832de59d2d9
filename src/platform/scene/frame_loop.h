#pragma once

#include <functional>

/// The points of a frame at which the platform's systems run, in order.
enum class Phase {
    SceneLoad,    // then finished loads and service callbacks, then `Start`
    PhysicsStep,  // once for every 0.02 s of game time
    Touches,      // then `Update`, routines and tweens
    Agents,
    Animation,
    Particles,  // then `LateUpdate`
    Layout,     // the last changes before drawing; runs whether or not the frame is drawn
};

namespace frame_loop {

/// Until the process state is reset. Systems of one phase run in the order in which they were added.
void AddSystem(Phase phase, void (*system)());

/// Steps the game by 1/60 s. `draw` is called where the frame is to be drawn, and must not change the simulation.
void Step(const std::function<void()>& draw = nullptr);

/// Runs the function on the main thread early in the next frame, in the order of posting. Safe on any thread.
void Post(std::function<void()> function);

/// What the game asks of whoever drives the loop.
struct Pacing {
    int drawInterval = 1;  // only every n-th frame is drawn
    int targetFrameRate = 60;
    bool verticalSync = true;
};
Pacing& pacing();

void RequestQuit();
bool QuitRequested();

/// Tells every component that the application quits, destroys all objects and resets the process state.
void Shutdown();

}  // namespace frame_loop
