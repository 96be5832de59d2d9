#include <chrono>

#include "platform/particles/particle_system.h"
#include "platform/render/frame.h"
#include "platform/render/mesh_renderer.h"
#include "support.h"

namespace {

constexpr int kFountains = 10;
constexpr int kProps = 160;
constexpr int kTorches = 16;
constexpr int kFigures = 14;
constexpr int kSettleFrames = 90;

Ref<SceneObject> Scatter(std::string_view address, float spread) {
    const Vector3 position(Random().Range(-spread, spread), 0.0f, Random().Range(-spread, spread) * 1.5f);
    return Instantiate(content::Load<SceneObject>(address), {.position = position});
}

void AddFountains(benchmark::State& state) {
    for (int i = 0; i < kFountains; ++i) Scatter("yard/fountain", 3.5f);
    BenchmarkGame::Step(kSettleFrames);
    int particles = 0;
    for (const Ref<ParticleSystem>& system : scene::FindComponents<ParticleSystem>())
        particles += system->particleCount();
    state.counters["particles"] = particles;
}

void StepParticles(benchmark::State& state) {
    const BenchmarkGame game;
    AddFountains(state);
    game.MeasureFrames(state);
}
BENCHMARK(StepParticles)->Name("world/step 1500 particles");

/// Reading the picture back is included, so that the driver has finished.
void DrawFight(benchmark::State& state) {
    const BenchmarkGame game;
    Scatter("yard/stage", 0.0f);
    const std::vector<std::string> props = content::Addresses(content::kTemplateKind, "models/props/cemetery/");
    for (int i = 0; i < kProps; ++i)
        Scatter(props[i % props.size()], 11.0f)->GetComponent<MeshRenderer>()->isStatic(true);
    for (int i = 0; i < kTorches; ++i) Scatter("particles/torch", 10.0f)->transform()->Translate(math::kUp * 1.7f);
    for (int i = 0; i < kFigures; ++i) Scatter("models/heroes/apro/Skin_0", 3.5f);
    AddFountains(state);

    std::vector<double> milliseconds;
    game.MeasureFrames(state, [&] {
        const auto start = std::chrono::steady_clock::now();
        render::Capture();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });
    std::ranges::sort(milliseconds);
    state.counters["p95 ms"] = milliseconds[milliseconds.size() * 95 / 100];
    state.counters["draw calls"] = render::frameCost().drawCalls;
    state.counters["triangles"] = render::frameCost().triangles;
}
BENCHMARK(DrawFight)->Name("world/draw 14 figures and 1500 particles at 540x960")->UseRealTime()->Iterations(300);

}  // namespace
