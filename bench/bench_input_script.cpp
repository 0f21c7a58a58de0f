// Loading a long input script and playing it to the end, beside the least
// any loader does with the same text: parse it and sort the actions by time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/InputScript.h"
#include "platform/input/RawInput.h"
#include "platform/input/ScriptedInput.h"

namespace {

struct ScriptBench {
    static constexpr double kSpanSeconds = 3600;
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr unsigned kSeed = 7;
};

// Randomly ordered taps, holds and moves over an hour.
std::string RandomScript(int lines) {
    // The fixed seed gives the same script on each run, so figures can be compared between runs.
    std::mt19937 rng(ScriptBench::kSeed);
    std::uniform_real_distribution<double> when(0, ScriptBench::kSpanSeconds);
    std::string text;
    for (int i = 0; i < lines; ++i) {
        // Times are drawn independently, so the lines come out unsorted and the loader has real
        // ordering work to do.
        const double t = when(rng);
        switch (i % 3) {
            case 0: text += "tap " + std::to_string(t) + " at 100 200\n"; break;
            case 1: text += "hold " + std::to_string(t) + " " + std::to_string(t + 0.5) + " at 10 10 to 50 50\n"; break;
            default: text += "move " + std::to_string(t) + " 300 400\n"; break;
        }
    }
    return text;
}

// Each iteration times two spans over the same text: t0 to t1 loads and plays it, t1 to t2 parses
// and sorts it.
void BM_InputScriptLoadAndPlay(benchmark::State& state) {
    const std::string text = RandomScript(static_cast<int>(state.range(0)));
    platform::Log::SetEnabled(false);
    double loaderSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        {
            // Declared before input because the clock lambda holds a reference to it; it must
            // outlive the object that reads it.
            double now = 0;
            platform::ScriptedInput input;
            input.SetClock([&now] { return now; });
            input.LoadScript(text);
            platform::RawInput raw;
            while (!input.finished()) {
                // Time moves on before each poll, so the first poll sees 1/60 s. An hour of script
                // takes about 3600 * 60 = 216,000 polls.
                now += ScriptBench::kFrameSeconds;
                input.Poll(raw);
            }
        }
        // Taken after the inner block closes, so destroying the input counts towards the loader.
        // The parse result lives past t2, so its release is not in the plain figure.
        auto t1 = std::chrono::steady_clock::now();
        platform::InputScriptParse parse = platform::ParseInputScript(text);
        // A stable sort keeps actions with equal start times in script order.
        std::stable_sort(parse.actions.begin(), parse.actions.end(),
                         [](const platform::ScriptAction& a, const platform::ScriptAction& b) { return a.start < b.start; });
        benchmark::DoNotOptimize(parse.actions.data());
        auto t2 = std::chrono::steady_clock::now();
        loaderSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    platform::Log::SetEnabled(true);
    state.counters["load_play_ms"] = 1e3 * loaderSeconds / static_cast<double>(state.iterations());
    state.counters["parse_sort_ms"] = 1e3 * plainSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = loaderSeconds / plainSeconds;
}
// The iteration count is fixed at two because one pass over 320,000 lines is already long.
BENCHMARK(BM_InputScriptLoadAndPlay)->Arg(320000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
