#pragma once

#include <cstdint>

/// The game's time. It moves in whole frames and never reads the wall clock.
class Clock {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr float kPhysicsStepSeconds = 0.02f;

    /// Game seconds since the start: real time under the time scale.
    static float time();
    /// Game seconds of this frame.
    static float deltaTime();
    static float realTime();
    static float realDeltaTime() { return kFrameSeconds; }
    static double preciseTime();
    static double preciseRealTime();
    static int64_t frame();

    /// A change takes effect with the next frame.
    static float timeScale();
    static void timeScale(float scale);

    /// Begins the next frame; for the frame loop.
    static void Advance();
};
