#include "support.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace {

constexpr int kWarmUpFrames = 10;
std::atomic<size_t> g_allocations;

}  // namespace

void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

size_t AllocationCount() {
    return g_allocations;
}

double ResidentMegabytes() {
    size_t mapped = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void BenchmarkGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) frame_loop::Step();
}

void BenchmarkGame::MeasureFrames(benchmark::State& state, const std::function<void()>& draw) {
    for (int i = 0; i < kWarmUpFrames; ++i) frame_loop::Step(draw);
    const size_t before = AllocationCount();
    for ([[maybe_unused]] auto round : state) frame_loop::Step(draw);
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["resident MB"] = ResidentMegabytes();
    if (Log::HasErrors()) state.SkipWithError(Log::TakeErrors().front().c_str());
}
