// Cost of one runner update with 100 move tweens in flight.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

namespace {

// Starts a fixed set of endless tweens on fresh objects in a local engine, then calls the engine's
// own tween runner directly, so no other part of a frame is timed.
struct TweenBenchScene {
    static constexpr int kTweens = 100;
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr float kSeconds = 2.f;
};

void BM_Tweens100(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < TweenBenchScene::kTweens; ++i) {
        auto* go = platform::GameObject::Create("mover");
        // Endless back-and-forth, so every iteration updates all of them.
        platform::Tweens::Move(go->transform(), platform::Vector3(static_cast<float>(i), 1.f, 2.f),
                               TweenBenchScene::kSeconds)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
    platform::TweenRunner& runner = *engine.tweens();
    for (auto _ : state) {
        runner.Update(TweenBenchScene::kFrame, TweenBenchScene::kFrame);
    }
    // Read after the loop, so a value below 100 would show that some tweens had ended.
    state.counters["tweens"] = static_cast<double>(runner.activeCount());
    // One item is one tween advanced by one update: 1000 iterations count as 100000 items.
    state.SetItemsProcessed(state.iterations() * TweenBenchScene::kTweens);
}
BENCHMARK(BM_Tweens100);

}  // namespace
