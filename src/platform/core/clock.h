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

    /// The least of the scales that `TimeHold`s ask for, and of the free scale below; 1 when nothing holds the game.
    /// A change takes effect with the next frame.
    static float timeScale();
    /// The free scale, which no holder owns: for tests and tools. The game asks through a `TimeHold`.
    static void timeScale(float scale);
    /// Whether anything holds the game at a scale below 1.
    static bool IsHeld();

    /// Begins the next frame; for the frame loop.
    static void Advance();
};

/// A claim on the game's speed by one thing that stops or slows it: an open panel, a hit-stop, an aiming stick, an
/// advertisement. The time scale is the least of all claims, so nothing that ends its own claim can set the game going
/// while another still holds it. A claim ends with `Release` or with its holder.
class TimeHold {
public:
    TimeHold() = default;
    ~TimeHold() { Release(); }
    TimeHold(const TimeHold&) = delete;
    TimeHold& operator=(const TimeHold&) = delete;
    /// A clone holds nothing of its original's.
    TimeHold(TimeHold&&) noexcept {}
    TimeHold& operator=(TimeHold&&) noexcept { return *this; }

    /// Asks for this scale in place of what this holder asked before; 1 or more is the same as `Release`.
    void Hold(float scale);
    void Release();
    bool held() const { return m_id != 0; }

private:
    uint64_t m_id = 0;
};
