/*
 * Measures frames for the benchmark cases and counts what the process allocates meanwhile.
 * `MeasureFrames` warms up, times the steps and sets the counters; `MeasureDrawing` passes it a
 * callback that captures the scene and then a full-screen pass, and works out its own figures from
 * the two lists of times. The replaced `operator new` feeds one count for the whole program, so
 * the counter is atomic. The picture folder is shared state, set by `KeepPictures` and read after
 * the measuring.
 */
#include "support.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>

#include "platform/render/frame.h"
#include "platform/render/stage_clock.h"

namespace {

constexpr int kWarmUpFrames = 10;

std::string& PictureFolder() {
    static std::string folder;
    return folder;
}

/// Of wall time and of the processor time of all the process's threads, the driver's included.
struct Spent {
    double wall = 0.0;
    double processor = 0.0;
};

double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The braces evaluate from left to right, so wall time is read before processor time at the end,
// as at the start.
Spent Time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessorMilliseconds();
    work();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            ProcessorMilliseconds() - processorStart};
}

std::atomic<size_t> g_allocations;

/// Each stage's share of a frame, and the least and the lower quartile of its single times, which a loaded machine
/// moves less than the mean.
void PrintStages(std::string_view row, const std::vector<render::stage_clock::Stage>& stages, size_t frames) {
    fmt::print("stages of {}, with the driver finishing each (ms a frame; least and lower quartile of one):\n", row);
    // Taken by value, since the times are sorted here. The first figure divides by frames, not by
    // the number of times: a stage that ran twice a frame at 3 ms shows 6.00.
    for (render::stage_clock::Stage stage : stages) {
        std::ranges::sort(stage.milliseconds);
        double total = 0.0;
        for (const double one : stage.milliseconds) total += one;
        fmt::print("  {:<48} {:7.2f} {:7.2f} {:7.2f}\n", stage.name, total / static_cast<double>(frames),
                   stage.milliseconds.front(), stage.milliseconds[stage.milliseconds.size() / 4]);
    }
}

}  // namespace

void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // `malloc(0)` may return null, which would be taken for a lack of memory, so a size of 0 asks
    // for one byte.
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

void KeepPictures(std::string folder) {
    PictureFolder() = std::move(folder);
}

size_t AllocationCount() {
    return g_allocations;
}

double ResidentMegabytes() {
    size_t mapped = 0;
    size_t resident = 0;
    // The first two fields are counted in pages: 25600 resident pages of 4096 bytes give 100 MB.
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void BenchmarkGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) frame_loop::Step();
}

void BenchmarkGame::MeasureFrames(benchmark::State& state, const std::function<void()>& draw) {
    for (int i = 0; i < kWarmUpFrames; ++i) frame_loop::Step(draw);
    // Read after the warm-up, so that what the first frames allocate is not spread over the
    // measured ones.
    const size_t before = AllocationCount();
    for ([[maybe_unused]] auto round : state) frame_loop::Step(draw);
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["resident MB"] = ResidentMegabytes();
    if (Log::HasErrors()) state.SkipWithError(Log::TakeErrors().front().c_str());
}

void MeasureDrawing(benchmark::State& state, std::string_view picture) {
    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    std::vector<Spent> frames;
    std::vector<Spent> floors;
    render::FrameCost cost;
    // Taken and dropped, so that the printout is about this case alone.
    render::stage_clock::Take();
    BenchmarkGame::MeasureFrames(state, [&] {
        frames.push_back(Time([] { render::Capture(kWidth, kHeight); }));
        // Read between the two captures, so that it tells of the scene and not of the pass.
        cost = render::frameCost();
        floors.push_back(Time([] { render::CaptureFullScreenPass(kWidth, kHeight); }));
    });
    // Comes before the warm-up is erased, because the stage times include those frames too and are
    // divided by all of them.
    if (render::stage_clock::Enabled()) PrintStages(picture, render::stage_clock::Take(), frames.size());
    frames.erase(frames.begin(), frames.begin() + kWarmUpFrames);
    floors.erase(floors.begin(), floors.begin() + kWarmUpFrames);

    const auto sum = [](const std::vector<Spent>& spent, double Spent::*part) {
        double total = 0.0;
        for (const Spent& one : spent) total += one.*part;
        return total;
    };
    const auto count = static_cast<double>(frames.size());
    state.counters["ms"] = sum(frames, &Spent::wall) / count;
    state.counters["cpu ms"] = sum(frames, &Spent::processor) / count;
    state.counters["floor ms"] = sum(floors, &Spent::wall) / count;
    state.counters["x floor"] = sum(frames, &Spent::wall) / sum(floors, &Spent::wall);
    state.counters["cpu x floor"] = sum(frames, &Spent::processor) / sum(floors, &Spent::processor);
    std::vector<double> walls;
    walls.reserve(frames.size());
    for (const Spent& one : frames) walls.push_back(one.wall);
    std::ranges::sort(walls);
    // Of 300 sorted times this is entry 285, counted from 0.
    state.counters["p95 ms"] = walls[walls.size() * 95 / 100];
    state.counters["draw calls"] = cost.drawCalls;
    state.counters["triangles"] = static_cast<double>(cost.triangles);
    if (!PictureFolder().empty()) {
        render::Capture(kWidth, kHeight).SavePng(fmt::format("{}/{}.png", PictureFolder(), picture));
    }
}
