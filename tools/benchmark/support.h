#pragma once

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "platform/core/temporary_folder.h"
#include "platform/engine.h"

// Each topic is one file in this folder, with its cases registered by `BENCHMARK`.

/// A fresh game with the real content and the test content, for as long as a case runs.
class BenchmarkGame {
public:
    BenchmarkGame() : m_game({.overlays = {TestContentFolder()}, .dataFolder = m_data.path(), .seed = 1}) {}

    static void Step(int frames);
    /// Times `frame_loop::Step`, and reports the allocations of a frame beside the time.
    static void MeasureFrames(benchmark::State& state, const std::function<void()>& draw = nullptr);

private:
    TemporaryFolder m_data;
    Game m_game;
};

/// Steps frames as `MeasureFrames` does, and draws each at 540x960 with the picture read back, so that the driver has
/// finished. Beside it in the same frame it draws one full-screen textured pass of that size, the floor of any frame,
/// and reports the frame as a multiple of that. `picture` names the last frame, for `KeepPictures`.
void MeasureDrawing(benchmark::State& state, std::string_view picture);

/// Has the rows `launch/` time the steps of each of the game's launches and print the median of each step after the
/// row (`launch_steps`).
void TimeLaunchSteps();

/// Has `MeasureDrawing` write its last frame into that folder, as `NAME.png`, to compare builds by.
void KeepPictures(std::string folder);

/// Calls of `operator new` so far.
size_t AllocationCount();
/// Of the whole process.
double ResidentMegabytes();
