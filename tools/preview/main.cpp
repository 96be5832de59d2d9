/*
 * Reads the command line into two sets of options, one for the game and one for the sheet, then
 * starts a game, draws the sheet within it and saves it as a PNG. Options left out keep the
 * defaults that the structures already hold. The exit code reports errors that were only logged as
 * well.
 */
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "platform/core/log.h"
#include "platform/core/program.h"
#include "platform/core/temporary_folder.h"
#include "preview/sheet.h"

int main(int argc, char** argv) {
    return RunProgram([&] {
        GameOptions game;
        preview::Options sheet;
        std::filesystem::path output = "preview.png";

        CLI::App app("Draws templates (models, effects, level pieces) into one labelled picture, lit as in the game.");
        // Each use of such an option takes one argument and splits it at commas. Without the
        // limit, `--view front,side hero` would swallow `hero` as a third view instead of leaving
        // it as a subject.
        const auto list = [&](const char* name, auto& values, const char* help) {
            return app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
        };
        app.add_option("subjects", sheet.subjects,
                       "Addresses, 'prefix*', or a template written out as '{extends: ...}'")
            ->required();
        app.add_option("-o,--output", output, "The PNG file to write")->capture_default_str();
        // ChooseViewpoint looks names up without handling a miss, so unknown ones must be stopped
        // here.
        list("--view", sheet.views, "One cell for each; 'game' has the game's angle, fog and size")
            ->check(CLI::IsMember(preview::ViewNames()));
        list("--clip", sheet.clips, "Addresses of clips to pose the subjects with, or 'prefix*'");
        list("--cell", sheet.cell, "Pixels: SIZE or WIDTH,HEIGHT (300)")->check(CLI::Range(32, 4096));
        // Aim reads three numbers as soon as the list is not empty.
        list("--at", sheet.at, "The point to look at: X,Y,Z")->expected(3);
        app.add_option("--pitch", sheet.pitch, "Degrees by which the camera looks down");
        app.add_option("--yaw", sheet.yaw, "Degrees by which the subject is turned; 180 faces the camera");
        // Has no effect on the 'game' view, whose distance is fixed.
        app.add_option("--span", sheet.span, "Metres that a cell is high, to compare sizes")
            ->check(CLI::PositiveNumber);
        app.add_option("--columns", sheet.columns, "Cells in a row")->check(CLI::PositiveNumber);
        app.add_option("--frames", sheet.frames, "A strip of so many moments")->check(CLI::Range(1, 120));
        app.add_option("--time", sheet.time, "Seconds until the last moment; by default as the clip or effect needs");
        app.add_option("--travel", sheet.travel, "Moves the subject forward at this speed, for trails");
        app.add_option("--stage", sheet.stage, "A template to set up around the subjects, such as an environment");
        app.add_flag("--no-floor", sheet.noFloor, "Leaves out the floor");
        app.add_flag("--no-labels", sheet.noLabels, "Leaves out the names");
        app.add_flag("--scripts", sheet.scripts, "Keeps the game's own components on the subjects");
        app.add_option("--content-dir", game.contentFolder,
                       "The baked content; by default the one beside this program");
        // Returns from the lambda on a bad argument or `--help`, before any game is started.
        CLI11_PARSE(app, argc, argv);

        // Declared before the game, so that it is destroyed after it.
        const TemporaryFolder data;
        game.dataFolder = data.path();
        const Game running(game);
        preview::DrawSheet(sheet).SavePng(output);
        // The picture is written even when errors were logged; only the exit code tells.
        return Log::HasErrors() ? 1 : 0;
    });
}
