/*
 * Measures named stretches of drawing in milliseconds and gathers them by name until `Take`
 * empties the list. A `Scope` waits for the graphics work at both ends, so that it counts its own
 * commands and not earlier ones. The mutex guards the list across threads.
 */
#include "platform/render/stage_clock.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "platform/render/gl.h"

namespace render::stage_clock {
namespace {

// Not a `Global`: stages may be timed on a thread that draws the window's screens.
std::atomic<bool> g_enabled = false;
std::mutex g_mutex;
std::vector<Stage> g_stages;

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Enable(bool on) {
    g_enabled = on;
}

bool Enabled() {
    return g_enabled;
}

std::vector<Stage> Take() {
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_stages, {});
}

Scope::Scope(const char* name) {
    if (!g_enabled) return;
    glFinish();
    m_name = name;
    m_start = Now();
}

Scope::~Scope() {
    // Goes by the name and not the switch, so a scope begun while timing was on is still recorded.
    if (!m_name) return;
    glFinish();
    const double spent = Now() - m_start;
    const std::lock_guard lock(g_mutex);
    auto stage = std::ranges::find(g_stages, std::string_view(m_name), &Stage::name);
    if (stage == g_stages.end()) stage = g_stages.insert(g_stages.end(), {m_name, {}});
    stage->milliseconds.push_back(spent);
}

}  // namespace render::stage_clock
