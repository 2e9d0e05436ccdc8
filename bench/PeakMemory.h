#pragma once
// The peak memory of one benchmark: how far the resident set of the process rose above where
// it stood when the benchmark began. The kernel's high-water mark is reset at the start, so
// benchmarks that ran before do not count.

namespace benchmark { class State; }

namespace bench {

class PeakMemory {
public:
    // Returns what the allocator keeps free to the system, resets the high-water mark and
    // notes the resident set now.
    PeakMemory();
    // Adds the counter "peak_MB": the highest resident set since construction less the one at
    // construction (left out where the kernel offers no reset).
    void report(benchmark::State& state) const;

private:
    long long startKb_ = -1;
};

}  // namespace bench
