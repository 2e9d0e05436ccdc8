/*
 * Turns a benchmark run into a pass-or-fail comparison of paired sides over small data. The
 * verdicts rest on one shared counter: checkPassed() raises it while a benchmark runs, and
 * ReportRuns() reads it and sets it back to zero. Failures gather in the single reporter under the
 * name both sides share, and checkStatus() turns them into the exit status once the benchmarks
 * have run. startCheckRun() has to come before the library reads the command line, as it replaces
 * argc and argv.
 */
#include "CheckRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace bench {

namespace {

constexpr int kCheckDivisor = 100;

int passedNow = 0;   // checks passed by the benchmark that runs now

// "BM_Export_Rukama/100/iterations:2" -> "Export/100": the pair both sides belong to.
std::string pairOf(const std::string& benchmark) {
    std::string name = benchmark.rfind("BM_", 0) == 0 ? benchmark.substr(3) : benchmark;
    const size_t args = name.find('/');
    std::string family = name.substr(0, args), rest = args == std::string::npos ? std::string() : name.substr(args);
    // Only the last underscore and what follows go, so "Load_List_Bare" gives "Load_List"; a
    // family without an underscore stays whole.
    if (const size_t side = family.rfind('_'); side != std::string::npos) family.erase(side);
    if (const size_t fixed = rest.find("/iterations:"); fixed != std::string::npos) rest.erase(fixed);
    return family + rest;
}

class CheckReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override {
        GetOutputStream() << "Each pair's check once, over data a hundredth of its size\n";
        // The first benchmark's seconds count from here, later ones from the report before.
        last_ = std::chrono::steady_clock::now();
        return true;
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            std::string verdict;
            // An error outranks passed checks: a benchmark that passed one comparison and failed
            // the next is unequal.
            if (run.error_occurred) {
                verdict = "UNEQUAL: " + run.error_message;
                failed_[pairOf(name)].push_back(name + ": " + run.error_message);
            } else if (passedNow > 0) {
                verdict = "equal";
            } else {
                // Every benchmark checks its side against the other before it is timed.
                verdict = "NO CHECK: nothing compared it with its peer";
                unchecked_.push_back(name);
            }
            GetOutputStream() << std::left << std::setw(56) << name << std::right << std::fixed << std::setprecision(1)
                              << std::setw(6) << seconds << " s  " << verdict << '\n';
            ++benchmarks_;
        }
        // Cleared only after the loop, since the runs reported in one call share the same checks;
        // left standing, it would vouch for the next benchmark.
        passedNow = 0;
        GetOutputStream().flush();
    }
    int status() {
        std::ostream& out = GetOutputStream();
        if (failed_.empty() && unchecked_.empty()) {
            out << benchmarks_ << " benchmarks run, no pair unequal\n";
            return 0;
        }
        out << benchmarks_ << " benchmarks run; " << failed_.size() << " pairs unequal";
        if (!unchecked_.empty()) out << ", " << unchecked_.size() << " benchmarks without a check";
        out << ":\n";
        for (const auto& [pair, why] : failed_) {
            out << "  " << pair << '\n';
            for (const std::string& w : why) out << "      " << w << '\n';
        }
        for (const std::string& name : unchecked_) out << "  " << name << ": no check\n";
        return 1;
    }

private:
    std::chrono::steady_clock::time_point last_;
    std::map<std::string, std::vector<std::string>> failed_;
    std::vector<std::string> unchecked_;
    int benchmarks_ = 0;
};

CheckReporter& reporter() {
    static CheckReporter r;
    return r;
}

}  // namespace

bool checking() {
    // Evaluated at the first call and then fixed, so sizes at registration and in fixtures agree.
    // Unset, empty and "0" mean off.
    static const bool on = [] {
        const char* v = std::getenv("RUKAMA_BENCH_CHECK");
        return v && *v && std::strcmp(v, "0") != 0;
    }();
    return on;
}

// In a check run 10000 becomes 100, and 50, which would divide to 0, becomes 1.
int sized(int n) { return checking() ? std::max(1, n / kCheckDivisor) : n; }

std::vector<int64_t> registerSizes() { return {sized(10000), sized(100000)}; }

void checkPassed() { ++passedNow; }

void startCheckRun(int& argc, char**& argv) {
    if (const char* t = std::getenv("TMPDIR"); (!t || !*t) && access("/dev/shm", W_OK | X_OK) == 0)
        setenv("TMPDIR", "/dev/shm", 1);
    // Static, because argv points into this vector after the function returns.
    static std::vector<char*> args;
    static char once[] = "--benchmark_min_time=0";
    args.assign(argv, argv + argc);
    // Ahead of the caller's own, which may set it otherwise.
    args.insert(args.begin() + 1, once);
    args.push_back(nullptr);
    // The closing null is not counted: two arguments become three, in a vector of four.
    argc = int(args.size()) - 1;
    argv = args.data();
}

benchmark::BenchmarkReporter& checkReporter() { return reporter(); }

int checkStatus() { return reporter().status(); }

}  // namespace bench
