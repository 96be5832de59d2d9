#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/core/files.h"
#include "support.h"

namespace {

constexpr int kLaunches = 5;

bool g_timeSteps = false;

/// The milliseconds from the start of each launch to each of its steps, in the order in which the steps came first.
using Steps = std::vector<std::pair<std::string, std::vector<double>>>;

/// Adds the lines "launch step MS STEP" of a launch's error output.
void ReadSteps(const std::filesystem::path& file, Steps& steps) {
    std::istringstream lines(files::Read(file));
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view kPrefix = "launch step ";
        if (!line.starts_with(kPrefix)) continue;
        std::istringstream words(line.substr(kPrefix.size()));
        double milliseconds = 0.0;
        std::string step;
        if (!(words >> milliseconds) || !std::getline(words >> std::ws, step)) continue;
        auto same = std::ranges::find(steps, step, &Steps::value_type::first);
        if (same == steps.end()) same = steps.insert(steps.end(), {step, {}});
        same->second.push_back(milliseconds);
    }
}

/// Printed before the row's own line, which comes once the row has run.
void PrintSteps(std::string_view script, Steps& steps) {
    fmt::print("steps of the launches of the next row, to '{}' (medians, in ms from the start):\n",
               script.substr(0, script.find('\n')));
    for (auto& [step, milliseconds] : steps) {
        std::ranges::nth_element(milliseconds, milliseconds.begin() + milliseconds.size() / 2);
        fmt::print("  {:7.1f}  {}\n", milliseconds[milliseconds.size() / 2], step);
    }
}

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
    // For the started program only: this one draws in windows of its own.
    const auto start = std::chrono::duration_cast<std::chrono::nanoseconds>(begun.time_since_epoch());
    if (g_timeSteps) setenv("GRAVELIGHT_LAUNCH_STEPS", std::to_string(start.count()).c_str(), 1);
    FILE* output = popen(command, "r");
    unsetenv("GRAVELIGHT_LAUNCH_STEPS");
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

    // The game's error output, where it prints its steps when they are timed.
    setenv("STEPS", (folder.path() / "steps.txt").c_str(), 1);
    const char* gameCommand =
        g_timeSteps ? R"(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null exec "$PLAYTEST" --window "$SCRIPT" 2>"$STEPS")"
                    : R"(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null exec "$PLAYTEST" --window "$SCRIPT")";
    Steps steps;
    double game = 0.0;
    double bare = 0.0;
    for ([[maybe_unused]] auto round : state) {
        if (besideBareWindow) {
            const std::optional<double> seconds = Time(state, R"(SDL_VIDEODRIVER=offscreen exec "$BARE_WINDOW")");
            if (!seconds) return;
            bare += *seconds;
        }
        const std::optional<double> seconds = Time(state, gameCommand);
        if (!seconds) return;
        game += *seconds;
        state.SetIterationTime(*seconds);
        if (g_timeSteps) ReadSteps(folder.path() / "steps.txt", steps);
    }
    if (g_timeSteps) PrintSteps(script, steps);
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

void TimeLaunchSteps() {
    g_timeSteps = true;
}
