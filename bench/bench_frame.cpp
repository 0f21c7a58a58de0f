// One frame of a busy scene: objects with frame callbacks, running tweens and
// routines waiting a frame at a time.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace platform;

// Writes a new rotation on each callback, so the transforms of all the spinners change in every
// frame measured.
struct Spinner : Component {
    float angle = 0.f;
    void OnFrame() override {
        angle += 1.f;
        transform().SetLocalEulerAngles({0.f, angle, 0.f});
    }
};

struct Waiter : Component {
    int ticks = 0;
    // Never finishes: each resume counts one tick and waits again, so the number of running
    // routines stays constant.
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
};

void BM_BusyFrame(benchmark::State& state) {
    Log::SetSinkEnabled(false);
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto* go = GameObject::Create("spinner");
        go->AddComponent<Spinner>();
        // A tenth of the objects also carry a routine and a tween; the endless yoyo keeps the
        // tween from completing mid-measurement.
        if (i < 100) {
            auto* w = go->AddComponent<Waiter>();
            w->StartRoutine(w->Loop());
            Tweens::LocalMove(go->transform(), {0.f, 10.f, 0.f}, 1.f).SetLoops(-1, LoopType::Yoyo);
        }
    }
    // The first frame, with its start-up work, stays outside the timed loop.
    engine.Frame(1.f / 60.f);
    for (auto _ : state) engine.Frame(1.f / 60.f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
