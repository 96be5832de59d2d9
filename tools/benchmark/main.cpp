/*
 * Runs the registered benchmarks after taking out the arguments that belong to this program. Those
 * take effect as they are met; the rest goes to the library, and one that it does not know ends
 * the run with 1. An exception that leaves the run is printed and gives 1 as well.
 */
#include "platform/render/stage_clock.h"
#include "support.h"

int main(int argc, char** argv) {
    Log::PrintFrom(Log::Level::Warning);
    // Ours, taken out before the library reads the rest.
    constexpr std::string_view kPictures = "--pictures=";
    constexpr std::string_view kStages = "--stages";
    constexpr std::string_view kLaunchSteps = "--launch-steps";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == kStages) {
            render::stage_clock::Enable(true);
        } else if (argument == kLaunchSteps) {
            TimeLaunchSteps();
        } else if (argument.starts_with(kPictures)) {
            KeepPictures(std::string(argument.substr(kPictures.size())));
        } else {
            continue;
        }
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        // The next argument has slid into this slot, so the index steps back to read it too.
        --i;
    }
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        benchmark::ConsoleReporter table(benchmark::ConsoleReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&table);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
}
