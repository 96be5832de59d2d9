/*
 * Steps a staged fight for a fixed number of frames and reports the median and the slowest frames,
 * which a mean would hide.
 */
#include <chrono>

#include "platform/engine.h"
#include "scenes.h"
#include "support.h"

namespace {

void HeaviestFight(benchmark::State& state) {
    const BenchmarkGame game;
    scenes::StageHeaviestFight();

    std::vector<double> milliseconds;
    const size_t clonesBefore = scene::statistics().clones;
    const float timeBefore = Clock::time();
    for ([[maybe_unused]] auto round : state) {
        // Runs before the clock is read, so the percentiles leave it out, though the row's own
        // time includes it.
        scenes::KeepFighting();
        const auto start = std::chrono::steady_clock::now();
        scenes::Step(1);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // The percentiles are read by position: of 1000 sorted frames, the median is at 500 and the
    // 99th percentile at 990.
    std::ranges::sort(milliseconds);
    state.counters["median ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["99th percentile ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["clones"] = static_cast<double>(scene::statistics().clones - clonesBefore);
    state.counters["game seconds"] = Clock::time() - timeBefore;
    if (scenes::FightLost()) state.SkipWithError("the fighter has died");
    if (Log::HasErrors()) state.SkipWithError(Log::TakeErrors().front().c_str());
}
BENCHMARK(HeaviestFight)->Name("fight/both heroes, a boss and 11 monsters")->Iterations(scenes::kFightFrames);

}  // namespace
