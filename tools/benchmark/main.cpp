#include "support.h"

int main(int argc, char** argv) {
    Log::PrintFrom(Log::Level::Warning);
    // Ours, taken out before the library reads the rest.
    constexpr std::string_view kPictures = "--pictures=";
    for (int i = 1; i < argc; ++i) {
        if (!std::string_view(argv[i]).starts_with(kPictures)) continue;
        KeepPictures(std::string(argv[i] + kPictures.size()));
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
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
