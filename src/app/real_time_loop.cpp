#include "app/real_time_loop.h"

#include <thread>

#include "platform/scene/frame_loop.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr std::chrono::nanoseconds kFrame(1'000'000'000 / kFramesPerSecond);
constexpr int kMostSkippedDrawings = 5;
// Time lost beyond this, to a load or a suspended machine, is not made up.
constexpr std::chrono::nanoseconds kLongestCatchUp = 12 * kFrame;

int DrawInterval() {
    const frame_loop::Pacing& pacing = frame_loop::pacing();
    return std::max(
        {1, pacing.drawInterval, pacing.targetFrameRate > 0 ? kFramesPerSecond / pacing.targetFrameRate : 1});
}

}  // namespace

FramePacer::Turn FramePacer::Next(Time now) {
    if (now - m_due > kLongestCatchUp) m_due = now;
    const Time start = std::exchange(m_due, m_due + kFrame);

    const bool behind = now >= m_due;
    const bool draw = ++m_undrawn >= DrawInterval() + (behind ? kMostSkippedDrawings : 0);
    if (draw) m_undrawn = 0;
    return {start, draw};
}

RealTimeLoop::RealTimeLoop()
    : m_window({.title = "Gravelight", .inBackground = true}), m_speakersOpening(std::in_place) {}

void RealTimeLoop::Step() {
    const FramePacer::Turn turn = m_pacer.Next(std::chrono::steady_clock::now());
    std::this_thread::sleep_until(turn.start);
    StepOne(turn);
}

void RealTimeLoop::StepDue() {
    const auto now = std::chrono::steady_clock::now();
    // A host calls back about once a frame, a little early or late: a frame due within half of one counts as due, so
    // that a caller at sixty a second steps one frame each time.
    for (int frames = 0; m_pacer.due() <= now + kFrame / 2 && frames < kLongestCatchUp / kFrame; ++frames) {
        StepOne(m_pacer.Next(now));
    }
}

void RealTimeLoop::StepOne(const FramePacer::Turn& turn) {
    m_window.PollEvents();
    // The whole frame follows a first one that showed only the backdrop at once, however far behind the loop is.
    const bool draw = turn.draw || m_window.owesWholeFrame();
    frame_loop::Step([&] {
        if (draw) m_window.Draw();
    });
    const FramePacer::Time now = std::chrono::steady_clock::now();
    if (draw) {
        m_drawn.push_back(now);
        ++m_drawnFrames;
    }
    while (!m_drawn.empty() && now - m_drawn.front() >= std::chrono::seconds(1)) m_drawn.pop_front();
    if (m_speakersOpening) {
        if (std::optional<std::unique_ptr<AudioDevice>> speakers = m_speakersOpening->Take()) {
            m_speakers = std::move(*speakers);
            m_speakersOpening.reset();
        }
    }
}
