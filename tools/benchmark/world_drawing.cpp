#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "scenes.h"
#include "support.h"

namespace {

Ref<Camera> StageFight(benchmark::State& state) {
    int particles = 0;
    const Ref<Camera> camera = scenes::StageFloorWithFigures(particles);
    state.counters["particles"] = particles;
    return camera;
}

void StepFight(benchmark::State& state) {
    const BenchmarkGame game;
    StageFight(state);
    game.MeasureFrames(state);
}
BENCHMARK(StepFight)->Name("world/step a floor with 14 figures and 1500 sparks");

/// Nothing but the pass that `MeasureDrawing` draws beside every frame.
void DrawFullScreenPass(benchmark::State& state) {
    render::RequireContext();
    for ([[maybe_unused]] auto round : state) render::CaptureFullScreenPass(540, 960);
}
BENCHMARK(DrawFullScreenPass)->Name("drawing/one full-screen textured pass at 540x960")->UseRealTime()->Iterations(300);

enum Settings { kDefault, kBloomOff, kFogOff, kHalfScale, kAllOff };

/// The settings of the pause menu, as the game camera applies them.
void Apply(Camera& camera, Settings settings) {
    camera.postProcessing(settings != kBloomOff && settings != kAllOff);
    camera.depthTexture(settings != kFogOff && settings != kAllOff);
    const bool half = settings == kHalfScale || settings == kAllOff;
    RenderPipeline::Current()->renderScale(half ? 0.5f : RenderPipeline::kDefaultRenderScale);
}

void DrawFight(benchmark::State& state) {
    const BenchmarkGame game;
    Apply(*StageFight(state), static_cast<Settings>(state.range(0)));
    MeasureDrawing(state, fmt::format("fight_settings_{}", state.range(0)));
}
// The settings: 0 as they are at first, 1 bloom off, 2 fog off, 3 render scale 0.5, 4 all three.
BENCHMARK(DrawFight)
    ->Name("drawing/a floor with 14 figures and 1500 sparks at 540x960")
    ->ArgName("settings")
    ->DenseRange(kDefault, kAllOff)
    ->UseRealTime()
    ->Iterations(300);

}  // namespace
