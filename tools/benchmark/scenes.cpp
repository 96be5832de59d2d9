/*
 * Builds the scenes that the benchmarks time and steps them through the frame loop. The fight is
 * staged once, and then `KeepFighting` has to run before each step to refill health and start
 * skills. The wave run begins on one floor and goes on through `LoadNextFloor`, which `DrawFloors`
 * repeats with each arrival frame drawn. `MeasureDrawing` works on whatever scene is loaded, so
 * the staging has to come first.
 */
#include "scenes.h"

#include "dungeon/run/in_game_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/engine.h"
#include "platform/levelgen/level_generator.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "playtest/arena.h"

namespace scenes {
namespace {

using enum MonsterType;

constexpr MonsterType kFoes[] = {DemonBoss,    ZombieFatty,     SkeltonGrunt, SkeltonArcher, SkeltonMagic, DemonImp,
                                 GhoulDefault, GhoulGroteseque, DemonGrunt,   SkeltonSward,  Zombie,       DemonFatty};
constexpr float kRingRadius = 6.0f;
constexpr float kFoeHp = 100000.0f;
constexpr float kLastPhaseHpShare = 0.25f;
constexpr int kFramesBetweenSkills = 180;
constexpr int kFightWarmUpFrames = 60 * 600;

constexpr int kFountains = 10;
constexpr int kFigures = 14;
constexpr int kFirstRoom = 2;  // after the start and a corridor
constexpr int kSettleFrames = 90;

// Places the object at random within 3.5 units in x and 5 in z of the middle, at the same height.
Ref<SceneObject> Scatter(std::string_view address, const Vector3& middle) {
    const Vector3 offset(Random().Range(-3.5f, 3.5f), 0.0f, Random().Range(-5.0f, 5.0f));
    return Instantiate(content::Load<SceneObject>(address), {.position = middle + offset});
}

}  // namespace

void Step(int frames) {
    for (int i = 0; i < frames; ++i) frame_loop::Step();
}

void StageHeaviestFight() {
    const arena::Step step = [] { Step(1); };
    arena::Open(step);
    float degrees = 0.0f;
    for (const MonsterType type : kFoes) {
        // With twelve foes each stands 30 degrees on from the last: the first straight ahead at 6
        // units, the fourth at 90 degrees.
        const Vector3 place = math::Euler(0.0f, degrees, 0.0f) * math::kForward * kRingRadius;
        arena::Spawn(type, place, step)->MaxHP(kFoeHp);
        degrees += 360.0f / std::size(kFoes);
    }
    UserData::s_DEF = 100000;  // so that no frame's blows can kill him
    for (int frame = 0; frame < kFightWarmUpFrames; ++frame) {
        KeepFighting();
        step();
    }
}

void KeepFighting() {
    UserData::HP(UserData::MaxHp());
    UserData::HpAisha(UserData::MaxHpAisha());
    // Set anew each time to a quarter of the maximum, 25000 of 100000, so that damage does not add
    // up from frame to frame.
    for (const Ref<Monster>& foe : MonsterManager::Instance()->listMons()) foe->HP = kLastPhaseHpShare * foe->MaxHP();
    // Holds at frames 180, 360 and so on, counted by the game's clock and not from the fight's
    // start.
    if (Clock::frame() % kFramesBetweenSkills == 0) InGameManager::Instance()->m_Player->ActiveSkill();
}

bool FightLost() {
    return InGameManager::Instance()->isGameOver;
}

Ref<Camera> StageFloorWithFigures(int& particles) {
    const auto generator = Instantiate(content::Load<SceneObject>("levels/generator"))->GetComponent<LevelGenerator>();
    generator->flow(content::Load<LevelFlow>("cemetery"));
    generator->Generate();
    // Needs a main path of at least three rooms, since the index counts from 0.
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
    // The sparks are counted after 90 frames of running, so the number is the one that a
    // measurement starts with.
    Step(kSettleFrames);
    particles = 0;
    for (const Ref<ParticleSystem>& system : scene::FindComponents<ParticleSystem>())
        particles += system->particleCount();
    return camera;
}

void BeginWaveRun() {
    arena::LoadWaves(0, 1);
    Step(kArrivalFrames);
}

void LoadNextFloor() {
    scene::Load("Dungeon_Normal");
    // Steps at least one frame, then goes on until the manager holds a player.
    do {
        Step(1);
    } while (!InGameManager::Instance()->m_Player);
}

void DrawFloors() {
    const auto draw = [] { render::Capture(kDrawWidth, kDrawHeight); };
    BeginWaveRun();
    for (int floor = 0; floor < kFloorsPerRun; ++floor) {
        LoadNextFloor();
        // Five floors of 120 frames make 600 pictures; the frames inside `BeginWaveRun` and
        // `LoadNextFloor` are stepped undrawn.
        for (int frame = 0; frame < kArrivalFrames; ++frame) frame_loop::Step(draw);
    }
}

DrawnFrames MeasureDrawing(int frames, const std::function<double()>& clock) {
    DrawnFrames spent;
    const auto draw = [&] {
        double start = clock();
        render::Capture(kDrawWidth, kDrawHeight);
        spent.frames.push_back(clock() - start);
        start = clock();
        render::CaptureFullScreenPass(kDrawWidth, kDrawHeight);
        spent.floors.push_back(clock() - start);
    };
    for (int i = 0; i < kWarmUpFrames + frames; ++i) frame_loop::Step(draw);
    // `draw` adds one entry to each list a step, so 310 steps for 300 frames leave 300 entries
    // once the first ten go.
    spent.frames.erase(spent.frames.begin(), spent.frames.begin() + kWarmUpFrames);
    spent.floors.erase(spent.floors.begin(), spent.floors.begin() + kWarmUpFrames);
    return spent;
}

}  // namespace scenes
