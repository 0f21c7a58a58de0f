// One bus level driven from the first press to the end of the road with the
// screen held, headless: the first level's road, bus model 0, its waiting
// passengers, the follow camera. Reports simulated seconds per wall-clock
// second ("sim_per_wall"), with and without the physics world.
#include <benchmark/benchmark.h>

#include <memory>

#include "bus_journey/Bus.h"
#include "bus_journey/BusManager.h"
#include "bus_journey/JourneyState.h"
#include "content/bus/BusContent.h"
#include "content/bus/JourneyObjects.h"
#include "content/effects/EffectContent.h"
#include "foundation/GAMEManager.h"
#include "foundation/NewProfile.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/input/ScriptedInput.h"
#include "platform/services/ServiceStack.h"

namespace {

struct DriveSettings {
    static constexpr float kFrame = 1.f / 60.f;  // the headless runner's frame
    static constexpr double kHoldFrom = 0.1;
    static constexpr double kHoldUntil = 600.0;
    static constexpr float kMaxSeconds = 120.f;
};

// Simulated seconds to drive one level; 0 if the bus never arrived.
double DriveOneLevel(bool withPhysics) {
    platform::ScriptedInput script;
    auto services = platform::ServiceStack::Headless({.finger = &script, .physics = withPhysics, .audio = false, .render = false});
    platform::Engine& engine = services->engine();
    game::JourneyState::isHalted = false;
    platform::GameObject::Create("GAMEManager")->AddComponent<game::GAMEManager>();
    content::bus::BuildJourneyObjects();
    game::NewProfile::Instance()->Level(1);
    game::BusManager* builder = game::GAMEManager::Instance()->BusManager();
    builder->CreatScene();
    double start = engine.clock.unscaledTime;
    script.AddHold(start + DriveSettings::kHoldFrom, start + DriveSettings::kHoldUntil);
    bool arrived = engine.RunUntil(
        [&] {
            platform::GameObject* bus = builder->currentBus();
            return bus && bus->GetComponent<game::Bus>()->isFinished;
        },
        DriveSettings::kMaxSeconds, DriveSettings::kFrame);
    double simulated = engine.clock.unscaledTime - start;
    return arrived ? simulated : 0.0;
}

void BM_BusLevelDrive(benchmark::State& state) {
    platform::Log::SetSinkEnabled(false);
    platform::Resources::Clear();
    content::RegisterEffects();
    content::bus::RegisterBusContent();
    bool withPhysics = state.range(0) != 0;
    double simulated = 0.0;
    for (auto _ : state) {
        double seconds = DriveOneLevel(withPhysics);
        if (seconds <= 0.0) {
            state.SkipWithError("the bus did not reach the end of the road");
            break;
        }
        simulated += seconds;
    }
    state.counters["sim_per_wall"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["sim_s_per_level"] =
        benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    platform::Resources::Clear();
}
BENCHMARK(BM_BusLevelDrive)->ArgName("physics")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
