/*
 * Plays one script inside a web page. The page's settings become the options for playtest::Play,
 * and a result, a reported failure or a thrown exception is boiled down to one line, printed first
 * and then handed to the page. The exit code is 0 in each case, so a failure shows only in the
 * text's "failed: " prefix.
 */
#include <emscripten.h>

#include "platform/core/log.h"
#include "playtest/run.h"

// The page (playtest.html) names the script and the seed, and reads the outcome from the document's title.
// clang-format off
EM_JS(char*, PageScript, (), { return allocateUTF8(Module.script || "title.play"); });
// The type is tested, rather than falling back with ||, so that a seed of 0 stays 0.
EM_JS(double, PageSeed, (), { return typeof Module.seed == 'number' ? Module.seed : 1; });
EM_JS(double, PageTraceFrom, (), { return Module.traceFrom || 0; });
// The default range, 0 to -1, holds no frame, so nothing is traced.
EM_JS(double, PageTraceTo, (), { return Module.traceTo || -1; });
EM_JS(int, PageTraceObjects, (), { return Module.traceObjects ? 1 : 0; });
EM_JS(void, TellPage, (const char* outcome), { document.title = UTF8ToString(outcome); });
// clang-format on

int main() {
    // allocateUTF8 takes its memory from malloc, so free must give it back.
    const std::unique_ptr<char, decltype(&free)> script(PageScript(), &free);
    playtest::Options options;
    options.script = script.get();
    options.game.seed = static_cast<uint64_t>(PageSeed());
    options.game.contentFolder = "/content";
    options.game.overlays = {"/test_content"};
    options.game.systemLanguage = "en";
    options.traceFrom = static_cast<int64_t>(PageTraceFrom());
    options.traceTo = static_cast<int64_t>(PageTraceTo());
    options.traceObjects = PageTraceObjects() != 0;
    Log::PrintFrom(Log::Level::Warning);
    std::string outcome;
    try {
        const playtest::Result result = playtest::Play(options);
        outcome = result.failure.empty() ? fmt::format("{} frames, state {:016x}", result.frames, result.hash)
                                         : fmt::format("failed: {}", result.failure);
    } catch (const std::exception& error) {
        outcome = fmt::format("failed: {}", error.what());
    }
    fmt::print("{}\n", outcome);
    TellPage(outcome.c_str());
    return 0;
}
