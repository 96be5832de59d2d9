#include <cstdio>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "check_content/checks.h"
#include "platform/core/program.h"
#include "platform/core/temporary_folder.h"

int main(int argc, char** argv) {
    return RunProgram([&] {
        GameOptions options;
        CLI::App app("Checks the baked content against the code and against itself.");
        app.add_option("--content-dir", options.contentFolder,
                       "The baked content; by default the one beside this program");
        CLI11_PARSE(app, argc, argv);

        const TemporaryFolder data;
        options.dataFolder = data.path();
        const Game game(options);
        const check::Findings findings = check::CheckAll();
        for (const std::string& line : findings.lines()) fmt::print(stderr, "{}\n", line);
        fmt::print("{} problems\n", findings.lines().size());
        return findings.lines().empty() ? 0 : 1;
    });
}
