/*
 * Reads the command line, runs the bake and reports its outcome.
 */
#include <cstdio>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "bake/bake.h"
#include "platform/core/program.h"

int main(int argc, char** argv) {
    return RunProgram([&] {
        bake::Options options;
        CLI::App app("Turns content into the files that the game loads.");
        app.add_option("source", options.source, "The content as it is written")->required();
        app.add_option("output", options.output, "The folder to bake into")->required();
        app.add_option("--base", options.base, "Content that the source may draw on");
        app.add_flag("--force", options.force, "Bake what is up to date, too");
        // On bad arguments or --help this macro returns from the lambda with CLI11's exit code, so
        // nothing is baked.
        CLI11_PARSE(app, argc, argv);

        const bake::Report report = bake::Run(options);
        for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
        if (report.baked > 0) fmt::print("{} baked, {} up to date\n", report.baked, report.upToDate);
        // One error is enough for exit code 1, even when other things were baked.
        return report.errors.empty() ? 0 : 1;
    });
}
