#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/core/files.h"
#include "support.h"

namespace {

constexpr int kLaunches = 5;

/// The most that any program started by this one has held in memory, the driver's share included.
double LargestChildMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Starts the command in a whole new process with no display, and returns the seconds until it prints its first line.
/// The rest of its output is read to the end; a failure skips the row.
std::optional<double> Time(benchmark::State& state, const char* command) {
    const auto begun = std::chrono::steady_clock::now();
    FILE* output = popen(command, "r");
    if (!output) {
        state.SkipWithError("the program cannot be started");
        return std::nullopt;
    }
    std::fgetc(output);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    while (std::fgetc(output) != EOF) continue;
    if (pclose(output) != 0) {
        state.SkipWithError(fmt::format("{} failed", command).c_str());
        return std::nullopt;
    }
    return seconds;
}

/// Plays the script in a whole new process on a first start, with a window and in real time. Times it until the
/// script prints its first line. With `besideBareWindow`, each launch follows one of a program that only opens a
/// window and shows one cleared frame, and the row reports the game's launch as a multiple of that.
void PlayInWindow(benchmark::State& state, const std::string& script, bool besideBareWindow = false) {
    const TemporaryFolder folder;
    files::Write(folder.path() / "window.play", script);
    // Through the environment, so that the shell never parses a path.
    setenv("PLAYTEST", (files::ProgramFolder() / "playtest").c_str(), 1);
    setenv("BARE_WINDOW", (files::ProgramFolder() / "bare_window").c_str(), 1);
    setenv("SCRIPT", (folder.path() / "window.play").c_str(), 1);

    double game = 0.0;
    double bare = 0.0;
    for ([[maybe_unused]] auto round : state) {
        if (besideBareWindow) {
            const std::optional<double> seconds = Time(state, R"(SDL_VIDEODRIVER=offscreen exec "$BARE_WINDOW")");
            if (!seconds) return;
            bare += *seconds;
        }
        const std::optional<double> seconds =
            Time(state, R"(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null exec "$PLAYTEST" --window "$SCRIPT")");
        if (!seconds) return;
        game += *seconds;
        state.SetIterationTime(*seconds);
    }
    if (besideBareWindow) {
        state.counters["bare window ms"] = bare * 1e3 / static_cast<double>(state.iterations());
        state.counters["x bare window"] = game / bare;
    }
    // Of all rows run so far, so that a later row is read alone (--benchmark_filter).
    state.counters["largest resident MB"] = LargestChildMegabytes();
}

void Launch(benchmark::State& state, const char* condition) {
    PlayInWindow(state, fmt::format("until {}\nprint time\n", condition), true);
}
BENCHMARK_CAPTURE(Launch, frame, "scene Title")
    ->Name("launch/to the first title frame")
    ->UseManualTime()
    ->Iterations(kLaunches);
// The first frame shows the title's backdrop; the next drawing the whole title.
BENCHMARK_CAPTURE(Launch, whole, "drawnFrames >= 2")
    ->Name("launch/to the title drawn whole")
    ->UseManualTime()
    ->Iterations(kLaunches);
BENCHMARK_CAPTURE(Launch, prompt, "tappable TouchToStart")
    ->Name("launch/to the tap prompt")
    ->UseManualTime()
    ->Iterations(kLaunches);

/// The fights of the first waves: a floor's scenery, figures, effects and the HUD. Timed to the end, where the
/// script prints its first line.
void WaveInWindow(benchmark::State& state) {
    PlayInWindow(state, "open-waves 0\nplay until run.waves >= 2 within 120\n");
}
BENCHMARK(WaveInWindow)->Name("launch/a wave floor in a window, to its second room")->UseManualTime()->Iterations(1);

}  // namespace
