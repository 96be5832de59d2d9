#include "dungeon/run/in_game_manager.h"
#include "playtest/arena.h"
#include "support.h"

namespace {

constexpr int kFloorsPerRun = 5;
constexpr int kManyFloors = 30;
constexpr int kArrivalFrames = 120;

/// Until the heroes are handed to the new floor's manager.
void LoadNextFloor() {
    scene::Load("Dungeon_Normal");
    do {
        BenchmarkGame::Step(1);
    } while (!InGameManager::Instance()->m_Player);
}

void BeginRun() {
    arena::LoadWaves(0, 1);
    BenchmarkGame::Step(kArrivalFrames);
}

void NextFloor(benchmark::State& state) {
    const BenchmarkGame game;
    BeginRun();
    for ([[maybe_unused]] auto round : state) LoadNextFloor();
}
BENCHMARK(NextFloor)->Name("waves/from an exit to the next floor ready")->Iterations(10);

void ManyFloors(benchmark::State& state) {
    const BenchmarkGame game;
    BeginRun();
    int floors = 0;
    for ([[maybe_unused]] auto round : state) {
        LoadNextFloor();
        game.Step(kArrivalFrames);
        if (++floors == kFloorsPerRun) state.counters["MB after 5"] = ResidentMegabytes();
    }
    state.counters["MB after 30"] = ResidentMegabytes();
}
BENCHMARK(ManyFloors)->Name("waves/memory over 30 floors")->Iterations(kManyFloors);

void StandingFrame(benchmark::State& state) {
    const BenchmarkGame game;
    BeginRun();
    game.MeasureFrames(state);
}
BENCHMARK(StandingFrame)->Name("waves/step a floor with the heroes and the HUD");

}  // namespace
