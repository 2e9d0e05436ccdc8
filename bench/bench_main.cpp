// Entry of rukama-bench: every bench/*.cpp adds its benchmarks; this file only runs them, timed,
// or in a check run (RUKAMA_BENCH_CHECK=1) each once with its pair's check, failing when a pair's
// sides differ.
#include "CheckRun.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (bench::checking()) bench::startCheckRun(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!bench::checking()) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks(&bench::checkReporter());
    benchmark::Shutdown();
    return bench::checkStatus();
}
