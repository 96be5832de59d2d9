#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

#include "platform/audio/audio_device.h"
#include "platform/render/window.h"

/// Decides when frames are stepped and which of them are drawn. A slow machine steps several frames for one drawing.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    struct Turn {
        Time start;
        bool draw;
    };

    Turn Next(Time now);
    /// When the next frame begins.
    Time due() const { return m_due; }

private:
    Time m_due;
    int m_undrawn = 0;
};

/// Runs the game before a player: in a window, with sound, sixty frames a second.
class RealTimeLoop {
public:
    /// Throws when there is no display.
    RealTimeLoop();

    /// Waits until the next frame is due, and steps it.
    void Step();
    /// Steps the frames that are due by now, if any, and returns at once: for a host that calls the game back at its
    /// own pace, as a browser does at each of its animation frames.
    void StepDue();

    /// Frames drawn in the last second of real time: 60 when the drawing keeps up, fewer when the pacer skips draws.
    int drawnPerSecond() const { return static_cast<int>(m_drawn.size()); }
    /// Frames drawn since the start.
    int64_t drawnFrames() const { return m_drawnFrames; }

private:
    void StepOne(const FramePacer::Turn& turn);

    Window m_window;                                        // first, since its opening comes first to the first frame
    std::optional<AudioDevice::Opening> m_speakersOpening;  // from the window's opening until the first frames
    std::unique_ptr<AudioDevice> m_speakers;
    FramePacer m_pacer;
    std::deque<FramePacer::Time> m_drawn;  // when each of the last second's draws ended
    int64_t m_drawnFrames = 0;
};
