/*
 * Prints how long after the launch each marked step was reached, or nothing when the environment
 * variable is absent.
 */
#include "platform/core/launch_steps.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace launch_steps {
namespace {

using Clock = std::chrono::steady_clock;

std::optional<Clock::time_point> Start() {
    const char* start = std::getenv("GRAVELIGHT_LAUNCH_STEPS");
    if (!start) return std::nullopt;
    return Clock::time_point(std::chrono::nanoseconds(std::strtoll(start, nullptr, 10)));
}

}  // namespace

void Mark(const char* step) {
    // The environment is read on the first call only; later calls reuse the result, including the
    // absence of a start.
    static const std::optional<Clock::time_point> start = Start();
    if (!start) return;
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - *start).count();
    std::fprintf(stderr, "launch step %.2f %s\n", milliseconds, step);
}

}  // namespace launch_steps
