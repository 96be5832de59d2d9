#include <chrono>

#include "platform/animation/clip_player.h"
#include "platform/levelgen/level_generator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "support.h"

namespace {

constexpr int kFountains = 10;
constexpr int kFigures = 14;
constexpr int kFirstRoom = 2;  // after the start and a corridor
constexpr int kSettleFrames = 90;

Ref<SceneObject> Scatter(std::string_view address, const Vector3& middle) {
    const Vector3 offset(Random().Range(-3.5f, 3.5f), 0.0f, Random().Range(-5.0f, 5.0f));
    return Instantiate(content::Load<SceneObject>(address), {.position = middle + offset});
}

/// A generated floor through the game's camera, with a room full of figures and sparks.
Ref<Camera> StageFight(benchmark::State& state) {
    const auto generator = Instantiate(content::Load<SceneObject>("levels/generator"))->GetComponent<LevelGenerator>();
    generator->flow(content::Load<LevelFlow>("cemetery"));
    generator->Generate();
    const Vector3 middle = generator->level().mainPath[kFirstRoom]->transform()->position();
    const Ref<Camera> camera = scene::Create("Camera")->AddComponent<Camera>();
    camera->transform()->position(middle + Vector3(0.0f, 14.0f, -7.0f));
    camera->transform()->LookAt(middle);

    for (int i = 0; i < kFigures; ++i) {
        const Ref<ClipPlayer> player = Scatter("models/heroes/apro/Skin_0", middle)->AddComponent<ClipPlayer>();
        player->AddClip("run", {.clip = content::Load<AnimationClip>("heroes/apro/run"), .loop = true});
        player->Play("run");
    }
    for (int i = 0; i < kFountains; ++i) Scatter("spark_fountain", middle);
    BenchmarkGame::Step(kSettleFrames);
    int particles = 0;
    for (const Ref<ParticleSystem>& system : scene::FindComponents<ParticleSystem>())
        particles += system->particleCount();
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
    MeasureDrawing(state);
}
// The settings: 0 as they are at first, 1 bloom off, 2 fog off, 3 render scale 0.5, 4 all three.
BENCHMARK(DrawFight)
    ->Name("drawing/a floor with 14 figures and 1500 sparks at 540x960")
    ->ArgName("settings")
    ->DenseRange(kDefault, kAllOff)
    ->UseRealTime()
    ->Iterations(300);

}  // namespace
