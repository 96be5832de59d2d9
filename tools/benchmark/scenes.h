#pragma once

#include <functional>
#include <vector>

#include "platform/core/ref.h"

class Camera;

// The scenes that the benchmark measures, staged in the same way wherever the benchmark runs. Each expects a fresh
// game with the real content and the test content.
namespace scenes {

/// Frames measured of the heaviest fight, and those of a drawn scene.
constexpr int kFightFrames = 60 * 60;
constexpr int kDrawnFrames = 300;
/// Frames that a scene runs before it is measured, and a wave floor's from its arrival.
constexpr int kWarmUpFrames = 10;
constexpr int kArrivalFrames = 120;
constexpr int kFloorsPerRun = 5;
constexpr int kDrawWidth = 540;
constexpr int kDrawHeight = 960;

void Step(int frames);

/// Both heroes, a boss and 11 monsters in the arena, after ten minutes of fighting.
void StageHeaviestFight();
/// Before each frame of the heaviest fight: nobody dies, the boss uses all its moves, and the fighter casts every three
/// seconds.
void KeepFighting();
/// The fighter died in the fight.
bool FightLost();

/// A generated floor through the game's camera, with a room full of figures and sparks. Gives the sparks' count.
Ref<Camera> StageFloorWithFigures(int& particles);

/// The first floor of a wave run, with the heroes arrived.
void BeginWaveRun();
/// From an exit until the heroes are handed to the new floor's manager.
void LoadNextFloor();

/// A wave run of five floors, from its first floor's arrival, with every frame drawn at 540x960.
void DrawFloors();

/// Milliseconds of wall time, one entry a frame.
struct DrawnFrames {
    std::vector<double> frames;  // the scene drawn at 540x960 and its picture read back
    std::vector<double> floors;  // one full-screen textured pass of that size, drawn beside it in the same frame
};
/// Steps and draws so many frames after the warm-up. `clock` gives milliseconds.
DrawnFrames MeasureDrawing(int frames, const std::function<double()>& clock);

}  // namespace scenes
