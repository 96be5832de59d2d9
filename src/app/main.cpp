/*
 * Starts the game on a desktop: the command line fills a `GameOptions`, and `Play` opens the
 * window, builds the game and steps it until someone quits. The exit code is 0 after a quit and 1
 * when the first scene fails to load.
 */
#include <cstdio>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/real_time_loop.h"
#include "app/version.h"
#include "platform/content/scenes.h"
#include "platform/core/program.h"
#include "platform/scene/frame_loop.h"
#include "platform/services/desktop_device.h"

namespace {

int Play(const GameOptions& options) {
    // Empty at first so that the loop can be made before the game and still be destroyed before
    // it, as locals go in reverse order.
    std::optional<Game> game;
    // The window opens in the background while the game sets up, and closes before the game shuts down.
    RealTimeLoop loop;
    game.emplace(options);
    const Operation<Scene> firstScene = scene::Load(0);
    while (!frame_loop::QuitRequested()) {
        loop.Step();
        // The log has said why.
        if (firstScene.status() == OperationStatus::Failed) return 1;
    }
    return 0;
}

int Start(int argc, char** argv) {
    // The player's language, with a --data-dir too.
    GameOptions options{.seed = std::random_device()(), .systemLanguage = DesktopDevice::LanguageFromEnvironment()};
    CLI::App app("Gravelight: an action role-playing game. The mouse is your finger.");
    app.set_version_flag("--version", fmt::format("Gravelight {}", ApplicationVersion()));
    app.add_option("--data-dir", options.dataFolder,
                   "Where the game is saved and its settings.yaml read; by default $XDG_DATA_HOME/gravelight and "
                   "$XDG_CONFIG_HOME/gravelight");
    app.add_option("--content-dir", options.contentFolder, "The baked content; by default the one beside this program");
    // Without this option the random seed from above stays, as CLI11 writes a bound variable only
    // when its option is given.
    app.add_option("--seed", options.seed, "The same seed and the same touches give the same game");
    app.failure_message(CLI::FailureMessage::help);
    // The macro returns from `Start` itself on a bad argument, `--help` or `--version`, so no
    // window opens then.
    CLI11_PARSE(app, argc, argv);
    return Play(options);
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram([&] { return Start(argc, argv); });
}
