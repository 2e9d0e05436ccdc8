// Entry of rukama-bench: every bench/*.cpp adds its benchmarks; this file only runs them.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
