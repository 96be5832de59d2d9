/*
 * Counts fixed frames and adds up their scaled length as game time. `Advance` fixes the delta once
 * per frame from the lowest scale asked for, so later changes leave the running frame alone. Each
 * `TimeHold` enters its scale under its own number in the shared state.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/process_state.h"

namespace {

struct ClockState {
    double time = 0.0;
    int64_t frame = 0;
    float delta = Clock::kFrameSeconds;
    float scale = 1.0f;
    std::map<uint64_t, float> holds;  // by the holder's number
};

// Never starts again, so that a holder from before a reset cannot end a claim made after it.
uint64_t s_lastHold = 0;

ClockState& State() {
    return Global<ClockState>();
}

}  // namespace

float Clock::time() {
    return static_cast<float>(preciseTime());
}

float Clock::deltaTime() {
    return State().delta;
}

float Clock::realTime() {
    return static_cast<float>(preciseRealTime());
}

double Clock::preciseTime() {
    return State().time;
}

double Clock::preciseRealTime() {
    // Multiplied from the frame count, not summed, so rounding errors do not pile up.
    return static_cast<double>(State().frame) * kFrameSeconds;
}

int64_t Clock::frame() {
    return State().frame;
}

float Clock::timeScale() {
    const ClockState& state = State();
    // With a free scale of 1 and holds of 0.5 and 0 the result is 0; releasing the latter gives
    // 0.5.
    float least = state.scale;
    for (const auto& [id, scale] : state.holds) least = std::min(least, scale);
    return least;
}

bool Clock::IsHeld() {
    return !State().holds.empty();
}

void Clock::timeScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}

void Clock::Advance() {
    ClockState& state = State();
    ++state.frame;
    state.delta = kFrameSeconds * timeScale();
    state.time += state.delta;
}

void TimeHold::Hold(float scale) {
    if (scale >= 1.0f) return Release();
    // Numbers start at 1, as 0 means no claim.
    if (m_id == 0) m_id = ++s_lastHold;
    State().holds[m_id] = std::max(scale, 0.0f);
}

void TimeHold::Release() {
    if (const uint64_t id = std::exchange(m_id, 0)) State().holds.erase(id);
}
