/*
 * Opens the game on the baked content and either checks it or, with `--reach`, lists how each
 * thing is met. The options are read first, since they say where the game finds its content.
 * Findings go to the error stream and their number to the output; the program returns 1 if there
 * are any.
 */
#include <cstdio>

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "check_content/checks.h"
#include "check_content/reach_checks.h"
#include "platform/core/program.h"
#include "platform/core/temporary_folder.h"

namespace {

// Indexed by the number of a `Reached::How`, so the order has to follow that enumeration.
constexpr std::string_view kHow[] = {"placed by content", "made by code",   "base",
                                     "never placed",      "awaits content", "MISSING"};

}  // namespace

int main(int argc, char** argv) {
    return RunProgram([&] {
        GameOptions options;
        std::string sources = GRAVELIGHT_SOURCES;
        bool listReach = false;
        CLI::App app("Checks the baked content against the code and against itself.");
        app.add_option("--content-dir", options.contentFolder,
                       "The baked content; by default the one beside this program");
        app.add_option("--sources", sources, "The game's sources, which say what the code makes by itself")
            ->capture_default_str();
        app.add_flag("--reach", listReach,
                     "List how a player meets each component, popup, effect and story command, and check nothing");
        CLI11_PARSE(app, argc, argv);
        // Declared before the game, so it is destroyed after it.
        const TemporaryFolder data;
        options.dataFolder = data.path();
        const Game game(options);
        if (listReach) {
            for (const check::Reached& each : check::SortReach(check::ReadSources(sources))) {
                fmt::print("{}\t{}\t{}\t{}\n", each.kind, each.name, kHow[static_cast<int>(each.how)], each.where);
            }
            return 0;
        }
        const check::Findings findings = check::CheckAll(sources);
        for (const std::string& line : findings.lines()) fmt::print(stderr, "{}\n", line);
        fmt::print("{} problems\n", findings.lines().size());
        return findings.lines().empty() ? 0 : 1;
    });
}
