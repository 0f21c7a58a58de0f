#pragma once
// A plain baseline timed right after a benchmark's own loop, in the same
// process and on the same sizes, so each figure comes with its ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace bench {

using BenchClock = std::chrono::steady_clock;

inline double SecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// Seconds per call of fn over the given number of calls, after one warm-up call.
template <class F>
double SecondsPerCall(F&& fn, int64_t calls) {
    if (calls < 1) calls = 1;
    fn();
    const auto start = BenchClock::now();
    for (int64_t i = 0; i < calls; ++i) fn();
    return SecondsSince(start) / static_cast<double>(calls);
}

// Adds "baseline_us" and "x_baseline" (own time over the baseline's) to the report.
inline void ReportRatio(benchmark::State& state, double ownSeconds, double baselineSeconds) {
    state.counters["baseline_us"] = baselineSeconds * 1e6;
    state.counters["x_baseline"] = baselineSeconds > 0.0 ? ownSeconds / baselineSeconds : 0.0;
}

}  // namespace bench
