#pragma once
// This thread's CPU time: the benchmarks compare costs on a shared machine,
// where wall time also counts the other processes.
#include <time.h>

namespace bench {

inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What one ThreadSeconds() pair costs, to take off timings of short spans.
inline double ClockPairSeconds() {
    constexpr int kPairs = 1000;
    double start = ThreadSeconds();
    for (int i = 0; i < kPairs; ++i) {
        (void)ThreadSeconds();
        (void)ThreadSeconds();
    }
    return (ThreadSeconds() - start) / kPairs;
}

}  // namespace bench
