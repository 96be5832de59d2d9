#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/user_data.h"
#include "platform/render/frame.h"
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
        // Drawn too, so that what the driver holds for each floor counts.
        render::Capture(540, 960);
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

void DrawStandingFrame(benchmark::State& state) {
    const BenchmarkGame game;
    BeginRun();
    MeasureDrawing(state);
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
    BenchmarkGame::Step(kArrivalFrames);
    MeasureDrawing(state);
}
BENCHMARK(DrawTown)->Name("drawing/the town at 540x960")->UseRealTime()->Iterations(300);

}  // namespace
