#include <fstream>

#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/user_data.h"
#include "platform/render/frame.h"
#include "playtest/arena.h"
#include "scenes.h"
#include "support.h"

namespace {

constexpr int kManyFloors = 30;

void BeginRun() {
    scenes::BeginWaveRun();
}

void LoadNextFloor() {
    scenes::LoadNextFloor();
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
        game.Step(scenes::kArrivalFrames);
        // Drawn too, so that what the driver holds for each floor counts.
        render::Capture(540, 960);
        if (++floors == scenes::kFloorsPerRun) state.counters["MB after 5"] = ResidentMegabytes();
    }
    state.counters["MB after 30"] = ResidentMegabytes();
}
BENCHMARK(ManyFloors)->Name("waves/memory over 30 floors")->Iterations(kManyFloors);

/// The most that the process has held, as the system counts it.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0.0;
}

void DrawnFloors(benchmark::State& state) {
    const BenchmarkGame game;
    for ([[maybe_unused]] auto round : state) scenes::DrawFloors();
    // Of the whole process: read alone (--benchmark_filter), the row tells the most that a run of five floors holds.
    state.counters["peak resident MB"] = PeakResidentMegabytes();
    if (Log::HasErrors()) state.SkipWithError(Log::TakeErrors().front().c_str());
}
BENCHMARK(DrawnFloors)->Name("waves/five floors drawn at 540x960")->UseRealTime()->Iterations(1);

void StandingFrame(benchmark::State& state) {
    const BenchmarkGame game;
    BeginRun();
    game.MeasureFrames(state);
}
BENCHMARK(StandingFrame)->Name("waves/step a floor with the heroes and the HUD");

void DrawStandingFrame(benchmark::State& state) {
    const BenchmarkGame game;
    BeginRun();
    MeasureDrawing(state, "wave_floor");
}
BENCHMARK(DrawStandingFrame)
    ->Name("drawing/a wave floor with the heroes and the HUD at 540x960")
    ->UseRealTime()
    ->Iterations(300);

void DrawTown(benchmark::State& state) {
    const BenchmarkGame game;
    arena::PrepareGame();
    // Past the opening and the town's lessons, as a returning player is.
    UserData::User().curTutoEvent = StoryTutoEvent::FirstClearChapter_1;
    UserData::User().SceneState = 0;
    UserData::AddEquiptem(UserData::s_DefaultWeapon);
    UserData::GetInvenEquipItem(UserData::s_DefaultWeapon)->Enchant = 1;
    scene::Load("Town");
    BenchmarkGame::Step(scenes::kArrivalFrames);
    MeasureDrawing(state, "town");
}
BENCHMARK(DrawTown)->Name("drawing/the town at 540x960")->UseRealTime()->Iterations(300);

}  // namespace
