/*
 * Times the making of a floor, the shutting of a room and a chase across the floor. All rows start
 * from GenerateFloor; the last two then work in the same room on the main path.
 */
#include "platform/levelgen/level_generator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "support.h"

namespace {

constexpr int kAgents = 14;
constexpr int kFirstRoom = 2;  // after the start and a corridor

Ref<LevelGenerator> GenerateFloor() {
    const auto generator = Instantiate(content::Load<SceneObject>("levels/generator"))->GetComponent<LevelGenerator>();
    // The flow must be set before Generate, which builds the floor from it.
    generator->flow(content::Load<LevelFlow>("cemetery"));
    generator->Generate();
    return generator;
}

void FirstFloor(benchmark::State& state) {
    std::optional<BenchmarkGame> game;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        // Each round gets a new game, so that nothing loaded by the one before shortens it. The
        // exchange happens while the timing is paused.
        game.reset();
        game.emplace();
        state.ResumeTiming();
        GenerateFloor();
    }
}
BENCHMARK(FirstFloor)->Name("level/load the pieces, generate and bake a floor")->Iterations(5);

void FurtherFloor(benchmark::State& state) {
    const BenchmarkGame game;
    // The first floor is made outside the timing, so the rounds leave out the first loading of the
    // pieces.
    const Ref<LevelGenerator> generator = GenerateFloor();
    for ([[maybe_unused]] auto round : state) {
        generator->Generate();
        game.Step(1);
    }
}
BENCHMARK(FurtherFloor)->Name("level/generate and bake a further floor");

void ShutRoom(benchmark::State& state) {
    const BenchmarkGame game;
    const Ref<SceneObject> block =
        GenerateFloor()->level().mainPath[kFirstRoom]->transform()->Find("Gates/Block")->object();
    for ([[maybe_unused]] auto round : state) {
        // Rounds alternate between shutting and opening, so the result is a mean of both.
        block->SetActive(!block->activeSelf());
        // Asking for a position within the timing counts any navigation work that is put off until
        // it is needed.
        benchmark::DoNotOptimize(navigation::SamplePosition({}, 1.0f));
    }
}
BENCHMARK(ShutRoom)->Name("level/shut or open a room");

/// Asks for the way to its quarry in every frame, as monsters do. Without one it runs round the room.
class Chaser : public Component {
public:
    Ref<Transform> quarry;
    Vector3 middle;

private:
    void Update() override {
        // Goes round a circle of radius 4 at 60 degrees a second: 6 seconds a lap, or about 4.2
        // units a second. The runner's speed of 7 is enough to keep up.
        const Vector3 round = middle + math::Euler(0.0f, Clock::time() * 60.0f, 0.0f) * math::kForward * 4.0f;
        GetComponent<NavAgent>()->SetDestination(quarry ? quarry->position() : round);
    }
};

void Chase(benchmark::State& state) {
    const BenchmarkGame game;
    const Vector3 middle = GenerateFloor()->level().mainPath[kFirstRoom]->transform()->position();
    Ref<Transform> quarry;
    for (int i = 0; i < kAgents; ++i) {
        const Ref<SceneObject> figure = scene::Create("Figure");
        figure->transform()->position(middle + math::Flat(Random().InsideUnitSphere()) * 4.0f);
        figure->AddComponent<Rigidbody>();
        figure->AddComponent<CapsuleCollider>()->isTrigger(true);
        // Only the first figure finds no quarry yet, so it gets the runner's speed of 7 and the
        // others 3.
        figure->AddComponent<NavAgent>()->speed(quarry ? 3.0f : 7.0f);
        const Ref<Chaser> chaser = figure->AddComponent<Chaser>();
        chaser->quarry = quarry;
        chaser->middle = middle;
        // Set after the first chaser has taken its empty quarry, so that one runs free and the
        // other 13 all follow it.
        if (!quarry) quarry = figure->transform();
    }
    game.MeasureFrames(state);
}
BENCHMARK(Chase)->Name("level/step a floor on which 14 agents chase one another");

}  // namespace
