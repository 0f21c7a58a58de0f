// The park resumed with 25, 100 and 200 visitors, headless, for a minute of
// game time: walking, queuing at every unlocked queue (each with a hired
// checker), riding and paying. Reports simulated seconds per wall second, the
// cost per visitor-frame and the peak resident size; the plain baseline is a
// loop walking as many points straight toward targets for as many frames.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/SameRunBaseline.h"
#include "bus_journey/JourneyState.h"
#include "content/Content.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameLoading.h"
#include "foundation/NewProfile.h"
#include "park/FacilityPlay.h"
#include "park/Park.h"
#include "park/ParkNames.h"
#include "park/SlotQuene.h"
#include "park/SlotTrigger.h"
#include "park/Tourist.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/services/ServiceStack.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/Storage.h"

namespace {

// Loads the park scene into a headless engine, fills it to the wanted number of visitors and
// measures fixed 1/60 s frames by wall clock. BM_ParkVisitors calls RunPark, reads the outcome
// from a ParkRun, then has PlainWalkSeconds move the same number of points for the ratio. RunPark
// depends on process-wide state (resources, storage, random numbers, a halted flag), so it resets
// that before building anything. The profile has to be filled before the scene loads; extra
// visitors and checkers are added after the load but before the clock starts.
struct ParkBench {
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr float kSeconds = 60.f;
    static constexpr float kToMain = 30.f;
    static constexpr int kOpenFacilities = 6;  // the gate, rides 1, 2, 4, 5 and the balloon store
    static constexpr uint32_t kSeed = 3;
    static constexpr double kKiBPerMiB = 1024.0;
};

// Linux gives ru_maxrss in KiB, so 204800 reads as 200. It is the high-water mark of the whole
// process and never falls, so a later case reports at least what an earlier one did.
double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / ParkBench::kKiBPerMiB;
}

struct ParkRun {
    double wallSeconds = 0.0;
    // Sum over the timed frames of the visitors found in each: 25 present for 3600 frames add
    // 90000.
    long long visitorFrames = 0;
    bool loaded = false;
};

// Loads "Main" resumed in the park with `visitors` (beyond the profile's cap
// the rest arrive as passengers do), hires the checkers, then times the minute.
ParkRun RunPark(int visitors) {
    ParkRun run;
    platform::Resources::Clear();
    platform::Storage::Set(std::make_unique<platform::MemoryKeyValueStore>());
    platform::Random::InitState(ParkBench::kSeed);
    // A static flag outlives the engine of an earlier run, so it is put back by hand.
    game::JourneyState::isHalted = false;
    content::RegisterAll();
    {
        auto services = platform::ServiceStack::Headless({.render = false});
        platform::Engine& engine = services->engine();
        game::NewProfile* profile = game::NewProfile::Instance();
        profile->InPark(true);
        // The profile takes no more than maxVisitors; whatever is left over is instantiated by
        // hand once the park exists.
        profile->PeopletotaltCount(std::min(visitors, game::GameConfig::maxVisitors));
        for (int f = 0; f < ParkBench::kOpenFacilities; ++f) {
            for (int q = 0; q < game::GameConfig::kSlotsPerFacility; ++q) profile->SetFacilityRemain(f, q, 0);
        }
        platform::SceneManager::LoadScene(0);
        // Main being the active scene is not enough: the loading page must also be found and have
        // finished, or the park would be used half loaded.
        run.loaded = engine.RunUntil([&] {
            auto* loader = engine.FindObjectOfType<game::GameLoading>(true);
            return platform::SceneManager::GetActiveScene()->name() == "Main" && loader && !loader->isLoading;
        }, ParkBench::kToMain, ParkBench::kFrame);
        game::Park* park = run.loaded ? game::GAMEManager::Instance()->Park() : nullptr;
        // Returns with wallSeconds still 0, which BM_ParkVisitors treats as a failed load even
        // when loaded is true.
        if (!park) return run;
        // Starts at the cap because the profile covers the visitors below it, so a smaller count
        // adds nobody. Prefab numbers cycle from 1 to 23: i = 45 gives 23 and i = 46 gives 1
        // again.
        for (int i = game::GameConfig::maxVisitors; i < visitors; ++i) {
            auto prefab = platform::Resources::LoadPrefab("Prefabs/PeoPleBus/" + std::to_string(1 + i % 23));
            platform::GameObject* go = platform::Instantiate(prefab, &park->downNode->transform());
            park->GetPeople(go->GetComponent<game::Tourist>());
        }
        for (game::FacilityPlay* f : engine.FindObjectsOfType<game::FacilityPlay>(true)) {
            for (const auto& q : f->slotQuenes) {
                game::SlotTrigger* trigger = q->slot.get();
                if (!trigger || !trigger->gameObject()->activeSelf()) continue;
                platform::GameObject* checker = platform::GameObject::Create("Bench checker");
                checker->SetTag(game::ParkNames::kStaffTag);
                trigger->HireStaff(checker);
            }
        }
        std::vector<game::Tourist*> live;
        const int frames = static_cast<int>(ParkBench::kSeconds / ParkBench::kFrame);
        const auto start = bench::BenchClock::now();
        for (int i = 0; i < frames; ++i) {
            engine.Frame(ParkBench::kFrame);
            // Counted after each frame because the number can change during the minute. The lookup
            // falls inside the timed stretch, and its vector is reused from frame to frame.
            engine.FindObjectsOfType(live);
            run.visitorFrames += static_cast<long long>(live.size());
        }
        run.wallSeconds = bench::SecondsSince(start);
        // Teardown comes after wallSeconds is taken, so it is not measured, and before the store
        // is removed below.
        services.reset();
    }
    platform::Storage::Set(nullptr);
    return run;
}

// As many points walking straight at the visitors' speed, a new target on arrival.
double PlainWalkSeconds(int points, int frames) {
    struct Walker {
        platform::Vector3 p{0.f}, target{0.f};
    };
    std::vector<Walker> walkers(static_cast<size_t>(points));
    auto spot = [] { return platform::Vector3(platform::Random::Range(-40.f, 40.f), 0.f, platform::Random::Range(-40.f, 40.f)); };
    for (Walker& w : walkers) {
        w.p = spot();
        w.target = spot();
    }
    const float step = game::Tourist::Constants::kMoveSpeed * ParkBench::kFrame;
    const auto start = bench::BenchClock::now();
    for (int f = 0; f < frames; ++f) {
        for (Walker& w : walkers) {
            w.p = platform::V3::MoveTowards(w.p, w.target, step);
            // The exact comparison relies on MoveTowards ending on the target itself, not merely
            // near it.
            if (w.p == w.target) w.target = spot();
        }
        // Nothing reads the positions afterwards, so this keeps the compiler from dropping the
        // walk.
        benchmark::DoNotOptimize(walkers.data());
    }
    return bench::SecondsSince(start);
}

void BM_ParkVisitors(benchmark::State& state) {
    platform::Log::SetSinkEnabled(false);
    const int visitors = static_cast<int>(state.range(0));
    ParkRun run;
    for (auto _ : state) run = RunPark(visitors);
    if (!run.loaded || run.wallSeconds <= 0.0) {
        state.SkipWithError("the park did not load");
        return;
    }
    // Must match the frame count in RunPark, since visitors_mean divides by it and the plain walk
    // repeats it.
    const int frames = static_cast<int>(ParkBench::kSeconds / ParkBench::kFrame);
    // With 3 s of wall time and 90000 visitor-frames this is about 33 microseconds, and sim_x_real
    // is 60 / 3 = 20. The floor of 1 avoids dividing by zero when no visitor was found.
    const double perVisitorFrame = run.wallSeconds / static_cast<double>(std::max(1LL, run.visitorFrames));
    state.counters["sim_x_real"] = ParkBench::kSeconds / run.wallSeconds;
    state.counters["us_per_visitor_frame"] = perVisitorFrame * 1e6;
    state.counters["visitors_mean"] = static_cast<double>(run.visitorFrames) / frames;
    // Read before the plain walk allocates its points, so they do not count.
    state.counters["peak_rss_mib"] = PeakRssMiB();
    const double plain = PlainWalkSeconds(visitors, frames);
    bench::ReportRatio(state, run.wallSeconds, plain);
}
BENCHMARK(BM_ParkVisitors)->Arg(25)->Arg(100)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
