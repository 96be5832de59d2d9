#include "platform/core/clock.h"

#include <algorithm>

#include "platform/core/process_state.h"

namespace {

struct ClockState {
    double time = 0.0;
    int64_t frame = 0;
    float delta = Clock::kFrameSeconds;
    float scale = 1.0f;
};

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
    return static_cast<double>(State().frame) * kFrameSeconds;
}

int64_t Clock::frame() {
    return State().frame;
}

float Clock::timeScale() {
    return State().scale;
}

void Clock::timeScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}

void Clock::Advance() {
    ClockState& state = State();
    ++state.frame;
    state.delta = kFrameSeconds * state.scale;
    state.time += state.delta;
}
