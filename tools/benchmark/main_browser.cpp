/*
 * Runs the one case that the page names and hands the outcome back through the document's title,
 * printing it as well. `main` opens the window and the game, `Measure` picks the case, and each
 * case returns the inside of a JSON object, which `main` wraps together with the case's name. An
 * exception or a logged error replaces the figures with a text that begins with `failed: `.
 */
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <numeric>

#include "app/game.h"
#include "platform/engine.h"
#include "platform/render/window.h"
#include "scenes.h"

// The page (benchmark.html) names the case, and reads its figures from the document's title, as JSON.
// clang-format off
EM_JS(char*, PageCase, (), { return allocateUTF8(Module.benchmarkCase || ""); });
EM_JS(void, TellPage, (const char* outcome), { document.title = UTF8ToString(outcome); });
EM_JS(double, HeapBytes, (), { return HEAP8.length; });
// clang-format on

namespace {

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0.0
                          : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Takes its own copy to sort. The index rounds down, so 3600 values at 99 percent give entry 3564,
// counted from 0; `percent` must stay below 100.
double Share(std::vector<double> values, int percent) {
    if (values.empty()) return 0.0;
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

std::string Fight() {
    scenes::StageHeaviestFight();
    std::vector<double> milliseconds;
    for (int frame = 0; frame < scenes::kFightFrames; ++frame) {
        scenes::KeepFighting();
        // `KeepFighting` runs before the clock is read, so only the step itself counts.
        const double start = emscripten_get_now();
        scenes::Step(1);
        milliseconds.push_back(emscripten_get_now() - start);
    }
    // A lost fight is no longer the scene to measure, so its figures are thrown away.
    if (scenes::FightLost()) throw std::runtime_error("the fighter has died");
    return fmt::format(R"("ms": {}, "median ms": {}, "99th percentile ms": {})", Mean(milliseconds),
                       Share(milliseconds, 50), Share(milliseconds, 99));
}

std::string Drawn(const scenes::DrawnFrames& spent) {
    return fmt::format(R"("ms": {}, "floor ms": {}, "p95 ms": {})", Mean(spent.frames), Mean(spent.floors),
                       Share(spent.frames, 95));
}

std::string Measure(std::string_view which) {
    const auto clock = [] { return emscripten_get_now(); };
    if (which == "fight") return Fight();
    if (which == "draw-fight") {
        int particles = 0;
        scenes::StageFloorWithFigures(particles);
        return Drawn(scenes::MeasureDrawing(scenes::kDrawnFrames, clock));
    }
    if (which == "draw-waves") {
        scenes::BeginWaveRun();
        return Drawn(scenes::MeasureDrawing(scenes::kDrawnFrames, clock));
    }
    if (which == "floors") {
        scenes::DrawFloors();
        // The canvas as the window sized it, for the bare page to open its context at the same size.
        int width = 0;
        int height = 0;
        emscripten_get_canvas_element_size("#canvas", &width, &height);
        return fmt::format(R"("heap MB": {}, "canvas": [{}, {}])", HeapBytes() / (1 << 20), width, height);
    }
    throw std::runtime_error(fmt::format("no case is called '{}': fight, draw-fight, draw-waves or floors", which));
}

}  // namespace

int main() {
    // `allocateUTF8` gives memory from `malloc`, which is why the pointer is released with `free`.
    const std::unique_ptr<char, decltype(&free)> which(PageCase(), &free);
    Log::PrintFrom(Log::Level::Warning);
    std::string outcome;
    try {
        const Window window({});
        const Game game({.contentFolder = "/content",
                         .overlays = {"/test_content"},
                         .dataFolder = "/data",
                         .seed = 1,
                         .systemLanguage = "en"});
        const std::string figures = Measure(which.get());
        // An error that was only logged fails the case too; the first one becomes the outcome.
        if (Log::HasErrors()) throw std::runtime_error(Log::TakeErrors().front());
        outcome = fmt::format(R"({{"case": "{}", {}}})", which.get(), figures);
    } catch (const std::exception& error) {
        outcome = fmt::format("failed: {}", error.what());
    }
    fmt::print("{}\n", outcome);
    TellPage(outcome.c_str());
    // The exit code is 0 after a failure too; the outcome's text tells the two apart.
    return 0;
}
