// The autoplay of level 1 from the start-up scene to the win, headless, as
// `game --headless --autoplay` plays it: start-up and loading, the drive with
// a stop at every check point, boarding, the walk-off into the park. Content
// is registered once; each iteration is a fresh engine and a new profile.
// Reports simulated seconds per wall-clock second ("sim_per_wall"), the
// simulated seconds of one play-through and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "bench/AutoplayRun.h"
#include "bench/SameRunBaseline.h"
#include "content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace {

struct AutoplaySettings {
    static constexpr double kKiBPerMiB = 1024.0;
    static constexpr int kLevels = 3;
    static constexpr int kBaselinePlays = 5;
};

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / AutoplaySettings::kKiBPerMiB;  // ru_maxrss is in KiB
}

void BM_AutoplayLevelOne(benchmark::State& state) {
    platform::Log::SetSinkEnabled(false);
    platform::Resources::Clear();
    content::RegisterAll();
    double simulated = 0.0;
    double perPlay = 0.0;
    const auto ownStart = bench::BenchClock::now();
    for (auto _ : state) {
        perPlay = bench::PlayLevelOne().simulatedSeconds;
        if (perPlay <= 0.0) {
            state.SkipWithError("the autoplay did not win level 1");
            break;
        }
        simulated += perPlay;
    }
    const double ownWall = bench::SecondsSince(ownStart);
    state.counters["sim_per_wall"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["sim_s_per_play"] = perPlay;
    state.counters["peak_rss_MiB"] = PeakMiB();
    // The baseline: the same play with the roads' obstacles taken away.
    double baseSimulated = 0.0;
    const auto baseStart = bench::BenchClock::now();
    for (int i = 0; i < AutoplaySettings::kBaselinePlays; ++i) {
        baseSimulated += bench::PlayLevelOneWithoutObstacles().simulatedSeconds;
    }
    const double baseWall = bench::SecondsSince(baseStart);
    const double baseRate = baseWall > 0.0 ? baseSimulated / baseWall : 0.0;
    const double ownRate = ownWall > 0.0 ? simulated / ownWall : 0.0;
    state.counters["baseline_sim_per_wall"] = baseRate;
    // Wall time per simulated second, with obstacles over without.
    state.counters["x_baseline"] = ownRate > 0.0 ? baseRate / ownRate : 0.0;
    state.counters["baseline_sim_s_per_play"] = baseSimulated / AutoplaySettings::kBaselinePlays;
    platform::Resources::Clear();
    platform::Log::SetSinkEnabled(true);
}
BENCHMARK(BM_AutoplayLevelOne)->Unit(benchmark::kMillisecond);

// Three levels with their park visits; the ratio against level one alone, in
// the same run, shows what the park adds per simulated second.
void BM_AutoplayThreeLevelsWithParks(benchmark::State& state) {
    platform::Log::SetSinkEnabled(false);
    platform::Resources::Clear();
    content::RegisterAll();
    double simulated = 0.0, perPlay = 0.0;
    double parkSimulated = 0.0, parkWall = 0.0, loopWall = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bench::AutoplayResult run = bench::PlayLevels(AutoplaySettings::kLevels);
        loopWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        perPlay = run.simulatedSeconds;
        parkSimulated += run.parkSimulatedSeconds;
        parkWall += run.parkWallSeconds;
        if (perPlay <= 0.0) {
            state.SkipWithError("the autoplay did not play the three levels");
            break;
        }
        simulated += perPlay;
    }
    // Level one alone, right after the loop, the fastest of a few plays.
    double baseRate = 0.0;
    for (int i = 0; i < AutoplaySettings::kBaselinePlays; ++i) {
        auto start = std::chrono::steady_clock::now();
        double played = bench::PlayLevelOne().simulatedSeconds;
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (wall > 0.0) baseRate = std::max(baseRate, played / wall);
    }
    state.counters["sim_per_wall"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["baseline_level_one_sim_per_wall"] = baseRate;
    state.counters["x_baseline"] = baseRate > 0.0 && loopWall > 0.0 ? simulated / loopWall / baseRate : 0.0;
    // The park visits alone: the frames that began in the park.
    state.counters["park_sim_per_wall"] = parkWall > 0.0 ? parkSimulated / parkWall : 0.0;
    state.counters["sim_s_per_play"] = perPlay;
    state.counters["peak_rss_MiB"] = PeakMiB();
    platform::Resources::Clear();
    platform::Log::SetSinkEnabled(true);
}
BENCHMARK(BM_AutoplayThreeLevelsWithParks)->Unit(benchmark::kMillisecond);

}  // namespace
