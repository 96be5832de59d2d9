#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/core/files.h"
#include "support.h"

namespace {

constexpr int kLaunches = 5;

/// Times a whole new process on a first start, with a window and in real time, until the script prints its first line.
void Launch(benchmark::State& state, const char* condition) {
    const TemporaryFolder folder;
    files::Write(folder.path() / "launch.play", fmt::format("until {}\nprint time\n", condition));
    // Through the environment, so that the shell never parses a path.
    setenv("PLAYTEST", (files::ProgramFolder() / "playtest").c_str(), 1);
    setenv("SCRIPT", (folder.path() / "launch.play").c_str(), 1);

    for ([[maybe_unused]] auto round : state) {
        const auto begun = std::chrono::steady_clock::now();
        FILE* output =
            popen(R"(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null exec "$PLAYTEST" --window "$SCRIPT")", "r");
        if (!output) return state.SkipWithError("playtest cannot be started");
        std::fgetc(output);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
        while (std::fgetc(output) != EOF) continue;
        if (pclose(output) != 0) return state.SkipWithError("playtest failed");
    }
}
BENCHMARK_CAPTURE(Launch, frame, "scene Title")
    ->Name("launch/to the first title frame")
    ->UseManualTime()
    ->Iterations(kLaunches);
BENCHMARK_CAPTURE(Launch, prompt, "tappable TouchToStart")
    ->Name("launch/to the tap prompt")
    ->UseManualTime()
    ->Iterations(kLaunches);

}  // namespace
