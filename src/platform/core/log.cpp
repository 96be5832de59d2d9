/*
 * Sends each message to a printer on the error output and also keeps it in memory. One shared
 * state holds the printer, the latest lines and the first errors; a mutex guards the two lists.
 * The printing level does not affect what is kept.
 */
#include "platform/core/log.h"

#include <deque>
#include <mutex>
#include <utility>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace {

// Caps both lists, in opposite ways: recent drops its oldest line, while errors ignores new ones
// once full.
constexpr size_t kLinesKept = 200;

struct LogState {
    LogState() {
        printer.set_pattern("%T %^%l%$: %v");
        printer.set_level(spdlog::level::info);
    }

    spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::mutex mutex;
    std::deque<std::string> recent;
    std::vector<std::string> errors;
};

// Built on first use, so logging also works while other static objects are being constructed.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum Printed(Log::Level level) {
    // Indexed by Log::Level, so the order must match its enumerators.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void Log::Write(Level level, std::string message) {
    LogState& state = State();
    // Outside the lock, because the sink has a mutex of its own.
    state.printer.log(Printed(level), spdlog::string_view_t(message));
    const std::scoped_lock lock(state.mutex);
    if (level == Level::Error && state.errors.size() < kLinesKept) state.errors.push_back(message);
    if (state.recent.size() == kLinesKept) state.recent.pop_front();
    state.recent.push_back(std::move(message));
}

void Log::PrintFrom(Level level) {
    State().printer.set_level(Printed(level));
}

std::vector<std::string> Log::TakeErrors() {
    const std::scoped_lock lock(State().mutex);
    // Leaves an empty list behind, so HasErrors is false until the next error.
    return std::exchange(State().errors, {});
}

bool Log::HasErrors() {
    const std::scoped_lock lock(State().mutex);
    return !State().errors.empty();
}

std::vector<std::string> Log::Recent() {
    const std::scoped_lock lock(State().mutex);
    return {State().recent.begin(), State().recent.end()};
}

void Log::Forget() {
    const std::scoped_lock lock(State().mutex);
    State().recent.clear();
    State().errors.clear();
}
