/*
 * Times stepping, drawing and loading the Gallery scene; the first two load it before timing
 * begins, the third in every round.
 */
#include "platform/render/frame.h"
#include "platform/render/interface_pass.h"
#include "support.h"

namespace {

void StepGallery(benchmark::State& state) {
    const BenchmarkGame game;
    scene::Load("Gallery");
    game.MeasureFrames(state);
}
BENCHMARK(StepGallery)->Name("interface/step the gallery");

/// Reading the picture back is included, so that the driver has finished.
void DrawGallery(benchmark::State& state) {
    const BenchmarkGame game;
    scene::Load("Gallery");
    game.MeasureFrames(state, [] { render::Capture(); });
    state.counters["batches"] = render::InterfaceBatches();
}
// Real time also counts waiting for the driver, which processor time may leave out.
BENCHMARK(DrawGallery)->Name("interface/draw the gallery at 540x960")->UseRealTime();

void LoadGallery(benchmark::State& state) {
    const BenchmarkGame game;
    for ([[maybe_unused]] auto round : state) {
        scene::Load("Gallery");
        // Counts the first frame too, with any work that loading leaves to it.
        game.Step(1);
    }
}
BENCHMARK(LoadGallery)->Name("interface/load the gallery");

}  // namespace
