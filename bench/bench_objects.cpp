// The engine's per-object costs at scale, each beside a plain baseline timed
// in the same run: frame callbacks against a plain loop of virtual calls, and
// a frame that destroys one object against the same frame without it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "bench/SameRunBaseline.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.f / 60.f;

struct Ticker final : Component {
    uint64_t ticks = 0;
    void OnFrame() override { ++ticks; }
};

// The baseline: heap objects, each made on its own, called through a virtual.
// A second implementation that is also made keeps the compiler from turning
// the call into a direct one, as it cannot in the engine either.
struct PlainUpdatable {
    virtual ~PlainUpdatable() = default;
    virtual void Tick() = 0;
};
struct PlainTicker final : PlainUpdatable {
    uint64_t ticks = 0;
    void Tick() override { ++ticks; }
};
struct PlainIdler final : PlainUpdatable {
    void Tick() override {}
};

void BM_FrameCallbacks(benchmark::State& state) {
    Log::SetSinkEnabled(false);
    const auto count = static_cast<int>(state.range(0));
    double own = 0.0;
    {
        Engine engine;
        for (int i = 0; i < count; ++i) GameObject::Create("ticker")->AddComponent<Ticker>();
        engine.Frame(kFrame);  // the start callbacks run here
        const auto start = bench::BenchClock::now();
        for (auto _ : state) engine.Frame(kFrame);
        own = bench::SecondsSince(start) / static_cast<double>(state.iterations());
    }
    std::vector<std::unique_ptr<PlainUpdatable>> plain;
    for (int i = 0; i < count; ++i) plain.push_back(std::make_unique<PlainTicker>());
    std::unique_ptr<PlainUpdatable> idler = std::make_unique<PlainIdler>();
    benchmark::DoNotOptimize(idler.get());
    const double base = bench::SecondsPerCall(
        [&] {
            for (auto& p : plain) p->Tick();
            benchmark::ClobberMemory();
        },
        state.iterations());
    bench::ReportRatio(state, own, base);
}
BENCHMARK(BM_FrameCallbacks)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

struct Part final : Component {
    int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

// A root with a child, a component on each.
GameObject* MakeBody() {
    GameObject* root = GameObject::Create("body");
    root->AddComponent<Part>();
    GameObject* limb = GameObject::Create("limb");
    limb->transform().SetParent(&root->transform(), false);
    limb->AddComponent<Part>();
    return root;
}

// Each frame the oldest body goes and a new one comes, so the count alive
// stays put; the baseline is the same frame with nothing made or destroyed.
void BM_DestroyOnePerFrame(benchmark::State& state) {
    Log::SetSinkEnabled(false);
    const auto alive = static_cast<int>(state.range(0));
    Engine engine;
    std::deque<Handle<GameObject>> bodies;
    for (int i = 0; i < alive; ++i) bodies.emplace_back(MakeBody());
    engine.Frame(kFrame);
    const auto start = bench::BenchClock::now();
    for (auto _ : state) {
        Destroy(bodies.front().get());
        bodies.pop_front();
        bodies.emplace_back(MakeBody());
        engine.Frame(kFrame);
    }
    const double own = bench::SecondsSince(start) / static_cast<double>(state.iterations());
    const double idle = bench::SecondsPerCall([&] { engine.Frame(kFrame); }, state.iterations());
    bench::ReportRatio(state, own, idle);
    state.counters["destroy_us"] = (own - idle) * 1e6;
}
BENCHMARK(BM_DestroyOnePerFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
