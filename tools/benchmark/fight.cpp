#include <chrono>

#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "playtest/arena.h"
#include "support.h"

namespace {

using enum MonsterType;

constexpr MonsterType kFoes[] = {DemonBoss,    ZombieFatty,     SkeltonGrunt, SkeltonArcher, SkeltonMagic, DemonImp,
                                 GhoulDefault, GhoulGroteseque, DemonGrunt,   SkeltonSward,  Zombie,       DemonFatty};
constexpr float kRingRadius = 6.0f;
constexpr float kFoeHp = 100000.0f;
constexpr float kLastPhaseHpShare = 0.25f;
constexpr int kFramesBetweenSkills = 180;
constexpr int kWarmUpFrames = 60 * 600;
constexpr int kMeasuredFrames = 60 * 60;

/// Nobody dies, the boss uses all its moves, and the fighter casts every three seconds.
void KeepFighting() {
    UserData::HP(UserData::MaxHp());
    UserData::HpAisha(UserData::MaxHpAisha());
    for (const Ref<Monster>& foe : MonsterManager::Instance()->listMons()) foe->HP = kLastPhaseHpShare * foe->MaxHP();
    if (Clock::frame() % kFramesBetweenSkills == 0) InGameManager::Instance()->m_Player->ActiveSkill();
}

void HeaviestFight(benchmark::State& state) {
    const BenchmarkGame game;
    const arena::Step step = [] { BenchmarkGame::Step(1); };
    arena::Open(step);
    float degrees = 0.0f;
    for (const MonsterType type : kFoes) {
        const Vector3 place = math::Euler(0.0f, degrees, 0.0f) * math::kForward * kRingRadius;
        arena::Spawn(type, place, step)->MaxHP(kFoeHp);
        degrees += 360.0f / std::size(kFoes);
    }
    UserData::s_DEF = 100000;  // so that no frame's blows can kill him
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        KeepFighting();
        step();
    }

    std::vector<double> milliseconds;
    const size_t clonesBefore = scene::statistics().clones;
    const float timeBefore = Clock::time();
    for ([[maybe_unused]] auto round : state) {
        KeepFighting();
        const auto start = std::chrono::steady_clock::now();
        step();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["median ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["99th percentile ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["clones"] = static_cast<double>(scene::statistics().clones - clonesBefore);
    state.counters["game seconds"] = Clock::time() - timeBefore;
    if (InGameManager::Instance()->isGameOver) state.SkipWithError("the fighter has died");
    if (Log::HasErrors()) state.SkipWithError(Log::TakeErrors().front().c_str());
}
BENCHMARK(HeaviestFight)->Name("fight/both heroes, a boss and 11 monsters")->Iterations(kMeasuredFrames);

}  // namespace
