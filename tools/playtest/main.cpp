/*
 * Plays one script from the command line and turns the outcome into text and an exit code, 0
 * without a failure and 1 with one. The options are bound to the fields of playtest::Options, so
 * parsing fills them in place, and Play then does the work. The list of content files can only be
 * written after it.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "platform/content/catalogue.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/program.h"
#include "playtest/run.h"

int main(int argc, char** argv) {
    return RunProgram([&] {
        playtest::Options options;
        // Bound to no option, so the test content is laid over the game's in every play.
        options.game.overlays = {TestContentFolder()};
        bool verbose = false;
        std::filesystem::path contentList;

        CLI::App app("Plays the game by a script, without a window and as fast as it can.");
        app.add_option("script", options.script, "The playthrough")->required();
        app.add_option("--seed", options.game.seed, "Of the game's random numbers")->capture_default_str();
        app.add_option("--data-dir", options.game.dataFolder,
                       "Where the game is saved and its settings.yaml read; by default a temporary folder");
        app.add_option("--content-dir", options.game.contentFolder,
                       "The baked content; by default the one beside this program");
        app.add_option("--shots", options.shots, "Where pictures go")->capture_default_str();
        app.add_option("--width", options.shotWidth, "Of pictures")->capture_default_str()->check(CLI::Range(90, 2160));
        app.add_option("--language", options.game.systemLanguage, "The device's language: en, ja or ko");
        app.add_flag("--window", options.window, "Play in a window, in real time");
        app.add_flag("--legible", options.legible, "Fail if any text is badly set at any tap or shot");
        app.add_flag("--verbose", verbose, "Print the game's whole log");
        app.add_option("--list-content", contentList,
                       "Write the names of the content files that the play needed into this file, one a line");
        // Empty or exactly two numbers long after parsing, because of expected(2).
        std::vector<int64_t> trace;
        app.add_option("--trace", trace,
                       "Print the state hash after each frame from the first to the last given (counted from 1)")
            ->expected(2);
        app.add_flag("--trace-objects", options.traceObjects, "With --trace, print every object's place as well");
        // Builds the whole vocabulary on each start, just for the text below the help.
        app.footer(playtest::Language().Summary());
        // Returns from the lambda after --help or a wrong option, so nothing is played then.
        CLI11_PARSE(app, argc, argv);

        if (trace.size() == 2) {
            options.traceFrom = trace[0];
            options.traceTo = trace[1];
        }
        // Keeps what the script prints in step with the log.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        Log::PrintFrom(verbose ? Log::Level::Debug : Log::Level::Warning);
        const playtest::Result result = playtest::Play(options);
        if (!result.failure.empty()) fmt::print(stderr, "{}\n", result.failure);
        // Printed after a failure too. The hash is filled up to 16 hexadecimal digits, 255 being
        // 00000000000000ff, so the lines of two plays can be compared as text.
        fmt::print("{} frames, state {:016x}\n", result.frames, result.hash);
        // Written whether or not the script failed, with the names found up to then.
        if (!contentList.empty())
            files::Write(contentList, fmt::format("{}\n", fmt::join(content::FilesFound(), "\n")));
        return result.failure.empty() ? 0 : 1;
    });
}
