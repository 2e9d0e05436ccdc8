#pragma once
// A check run: with RUKAMA_BENCH_CHECK=1 in its environment, rukama-bench runs every benchmark
// once over data a hundredth of its size (a register of 100 residents for one of 10,000, the
// benchmark named "/100"), so that each pair's check that the peer did the same work as ours
// runs in a minute or so. It prints a line per benchmark and ends with the pairs whose check
// failed (and any benchmark that compared nothing), failing when there is one. The test suite
// runs it, so a pair that drifts apart is seen before anyone reads its times.
//
// Every size a benchmark's data has goes through sized(), in its registration and in its
// fixtures alike:
//
//   const int kBatch = bench::sized(1000);
//   BENCHMARK(BM_X_Rukama)->Arg(bench::sized(100000));
//   BENCHMARK(BM_Y_Rukama)->ArgsProduct({bench::registerSizes(), {0, 1}});

#include <cstdint>
#include <vector>

namespace benchmark { class BenchmarkReporter; }

namespace bench {

// Whether this process is a check run (read once, before the benchmarks are registered).
bool checking();
// A size of the benchmarks' data (residents, rows, payments, events) as this run uses it: n
// itself, or in a check run a hundredth of it (at least 1).
int sized(int n);
// The two registers most benchmarks run over, 10,000 and 100,000 residents, sized.
std::vector<int64_t> registerSizes();

// A check passed, for the benchmark that runs now (bench::differs tells it).
void checkPassed();

// The settings of a check run: each benchmark whose iterations are left to the library runs
// once (added to the command line), and the temporary folders lie in memory (/dev/shm, unless
// TMPDIR names a folder already): a check compares what the sides wrote, and a disk's syncs
// would take most of its time.
void startCheckRun(int& argc, char**& argv);

// The check run's reporter: a line per benchmark (its verdict and the seconds it took, its
// fixtures included); checkStatus() then prints the pairs whose check failed and the benchmarks
// that checked nothing, and gives the exit status, 1 when there is one.
benchmark::BenchmarkReporter& checkReporter();
int checkStatus();

}  // namespace bench
