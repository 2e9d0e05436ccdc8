#include "PeakMemory.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstring>

namespace bench {

namespace {

// A "Vm...:  N kB" line of /proc/self/status, -1 when absent.
long long statusKb(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long long kb = -1;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
            kb = std::atoll(line + n + 1);
            break;
        }
    std::fclose(f);
    return kb;
}

}  // namespace

PeakMemory::PeakMemory() {
    malloc_trim(0);
    // "5" resets the high-water mark of the resident set to the present one.
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return;
    const bool reset = std::fputs("5", f) >= 0;
    if (std::fclose(f) != 0 || !reset) return;
    startKb_ = statusKb("VmRSS");
}

void PeakMemory::report(benchmark::State& state) const {
    const long long peak = statusKb("VmHWM");
    if (startKb_ < 0 || peak < 0) return;
    state.counters["peak_MB"] = double(peak - startKb_) / 1024.0;
}

}  // namespace bench
