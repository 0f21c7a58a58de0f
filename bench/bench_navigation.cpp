// The walkable area: building a park-sized one, one path query, and agents
// walking their paths, against a plain loop moving points along the same paths.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace platform;

// 80 x 80 ground with 14 ride-sized blocks in two rows.
GameObject* BuildParkGround() {
    auto* ground = GameObject::Create("Ground");
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->size = {80.f, 1.f, 80.f};
    // Centred half a unit down with a height of 1, the floor has its top at y = 0, the height
    // RandomSpot uses.
    floor->center = {0.f, -0.5f, 0.f};
    for (int i = 0; i < 14; ++i) {
        auto* ride = GameObject::Create("Ride");
        ride->transform().SetParent(&ground->transform(), false);
        // Seven columns 10 apart, the first seven rides at z = -15 and the rest at 15. Ride 9 is
        // column 2 of the second row: x = -10, z = 15. At y = 2 a block 4 high stands on the
        // ground.
        ride->transform().SetLocalPosition({-30.f + 10.f * static_cast<float>(i % 7), 2.f, i < 7 ? -15.f : 15.f});
        ride->AddComponent<BoxCollider>()->size = {6.f, 4.f, 6.f};
    }
    ground->AddComponent<NavMeshSurface>();
    return ground;
}

// Stays 2 units inside the ground's edge at 40. A spot can still fall within a ride's footprint,
// so callers must not assume it is walkable. The braces fix the order of the draws: x, then z.
Vector3 RandomSpot() { return {Random::Range(-38.f, 38.f), 0.f, Random::Range(-38.f, 38.f)}; }

// The argument is the cell size in centimetres (the park's ground uses 50).
void BM_NavMeshBuildPark(benchmark::State& state) {
    Log::SetSinkEnabled(false);
    Engine engine;
    auto* surface = BuildParkGround()->GetComponent<NavMeshSurface>();
    // Turns centimetres into world units, 20 into 0.2, and has to be set before the build that
    // uses it.
    surface->settings.cellSize = static_cast<float>(state.range(0)) / 100.f;
    for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
    state.counters["polygons"] = Navigation::current() ? Navigation::current()->polygonCount() : 0;
}
BENCHMARK(BM_NavMeshBuildPark)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_NavPathQuery(benchmark::State& state) {
    Log::SetSinkEnabled(false);
    Engine engine;
    BuildParkGround()->GetComponent<NavMeshSurface>()->BuildNavMesh();
    Random::InitState(1);
    // Kept across queries, so the same path object is filled again each time.
    NavMeshPath path;
    for (auto _ : state) {
        // The random draws are inside the timed loop, so their small cost is part of the query
        // figure.
        Vector3 a = RandomSpot(), b = RandomSpot();
        benchmark::DoNotOptimize(Navigation::current()->CalculatePath(a, b, &path));
    }
}
BENCHMARK(BM_NavPathQuery)->Unit(benchmark::kMicrosecond);

// Each frame every agent walks on; one that arrives is sent somewhere new.
void BM_NavAgentsWalking(benchmark::State& state) {
    Log::SetSinkEnabled(false);
    Engine engine;
    BuildParkGround();
    // The same seed as BM_PlainPointsWalking, and the same order of draws per agent: start, then
    // target. Keep both alike so the two runs begin with matching trips.
    Random::InitState(2);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        auto* go = GameObject::Create("visitor");
        go->transform().SetPosition(RandomSpot());
        agents.push_back(go->AddComponent<NavMeshAgent>());
        agents.back()->SetDestination(RandomSpot());
    }
    for (auto _ : state) {
        engine.Frame(1.f / 60.f);
        for (NavMeshAgent* a : agents) {
            // Checked after the frame, so an agent given a new target here starts towards it in
            // the next one.
            if (a->remainingDistance() == 0.f) a->SetDestination(RandomSpot());
        }
    }
    // An item is one agent moved for one frame, in the baseline too, so the rates compare
    // directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NavAgentsWalking)->Arg(100)->Unit(benchmark::kMicrosecond);

// The baseline: the same agents' corner lists walked by a plain loop.
void BM_PlainPointsWalking(benchmark::State& state) {
    Log::SetSinkEnabled(false);
    Engine engine;
    BuildParkGround()->GetComponent<NavMeshSurface>()->BuildNavMesh();
    Random::InitState(2);
    struct Walker {
        Vector3 p;
        std::vector<Vector3> corners;
        size_t next = 1;
    };
    std::vector<Walker> walkers(static_cast<size_t>(state.range(0)));
    // Needs w.p set first, since the path starts there. Walking begins at corner 1 because corner
    // 0 is the start itself. With fewer than two corners the walker stays put and is sent again
    // next frame.
    auto send = [](Walker& w) {
        NavMeshPath path;
        Navigation::current()->CalculatePath(w.p, RandomSpot(), &path);
        w.corners = path.corners;
        w.next = 1;
    };
    for (Walker& w : walkers) {
        w.p = RandomSpot();
        send(w);
    }
    // A speed of 3.5 units per second at 60 frames per second, about 0.058 units a frame.
    const float step = 3.5f / 60.f;
    for (auto _ : state) {
        for (Walker& w : walkers) {
            float budget = step;
            // Spends the frame's distance across corners: with the next corner 0.02 away, the
            // walker reaches it and uses the remaining 0.038 on the following leg.
            while (budget > 0.f && w.next < w.corners.size()) {
                Vector3 to = w.corners[w.next] - w.p;
                float d = V3::Magnitude(to);
                if (d <= budget) {
                    w.p = w.corners[w.next++];
                    budget -= d;
                } else {
                    // Here d is greater than a positive budget, so the division cannot be by zero;
                    // a corner at no distance takes the branch above.
                    w.p += to / d * budget;
                    budget = 0.f;
                }
            }
            // Runs at most once per walker and frame; distance left over on arrival is dropped,
            // not carried into the new path.
            if (w.next >= w.corners.size()) send(w);
        }
        benchmark::DoNotOptimize(walkers.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainPointsWalking)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
