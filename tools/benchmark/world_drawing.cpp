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
void StageFight(benchmark::State& state) {
    const auto generator = Instantiate(content::Load<SceneObject>("levels/generator"))->GetComponent<LevelGenerator>();
    generator->flow(content::Load<LevelFlow>("cemetery"));
    generator->Generate();
    const Vector3 middle = generator->level().mainPath[kFirstRoom]->transform()->position();
    const Ref<Transform> camera = scene::Create("Camera")->AddComponent<Camera>()->transform();
    camera->position(middle + Vector3(0.0f, 14.0f, -7.0f));
    camera->LookAt(middle);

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
}

void StepFight(benchmark::State& state) {
    const BenchmarkGame game;
    StageFight(state);
    game.MeasureFrames(state);
}
BENCHMARK(StepFight)->Name("world/step a floor with 14 figures and 1500 sparks");

/// Reading the picture back is included, so that the driver has finished.
void DrawFight(benchmark::State& state) {
    const BenchmarkGame game;
    StageFight(state);
    std::vector<double> milliseconds;
    game.MeasureFrames(state, [&] {
        const auto start = std::chrono::steady_clock::now();
        render::Capture();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });
    state.counters["first ms"] = milliseconds.front();
    std::ranges::sort(milliseconds);
    state.counters["p95 ms"] = milliseconds[milliseconds.size() * 95 / 100];
    state.counters["draw calls"] = render::frameCost().drawCalls;
    state.counters["triangles"] = render::frameCost().triangles;
}
BENCHMARK(DrawFight)->Name("world/draw it at 540x960")->UseRealTime()->Iterations(300);

}  // namespace
