// Cost of a physics step against plain Bullet stepping the same world, in
// one run: each world is recorded as our layer hands it to Bullet
// (PhysicsSystem::Record) and replayed by PhysicsReplay. "ratio" is our step
// over the plain one. Worlds: a road (a kinematic bus driving through static
// scenery and check point triggers, crowd members carrying held ragdolls,
// loose dynamic debris), the autoplay of level 1, and 100 walking visitors.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AutoplayRun.h"
#include "bench/StepTiming.h"
#include "content/Content.h"
#include "content/bus/PassengerTemplates.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/PhysicsReplay.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace platform;

// Builds physics worlds, steps them through the engine's layer and times each step alone. For the
// road and for level 1, a first pass records the world, and later passes alternate a layer run
// with a PhysicsReplay of that recording, folding both into BestSteps for ReportRatio. The
// comparison needs each layer run to go through the same steps as the recorded one, so the worlds
// are rebuilt the same way each time. The walking case has no replay and instead splits its own
// time between moving the visitors and stepping.
struct PhysicsBenchScene {
    static constexpr int kProps = 300;
    static constexpr int kTriggers = 40;
    static constexpr int kMembers = 40;
    static constexpr int kPartsPerMember = 10;
    static constexpr int kDebris = 20;
    static constexpr float kSpacing = 4.f;
    static constexpr float kBusSpeed = 20.f;
    static constexpr float kStep = 0.02f;
    static constexpr int kRoadSteps = 400;
    // Records the road registers: ground, props, triggers, parts, debris, bus.
    static constexpr int kRegistered = 1 + kProps + kTriggers + kMembers * kPartsPerMember + kDebris + 1;
    static constexpr int kVisitors = 100;
    static constexpr float kWalkSpeed = 1.4f;
};

GameObject* StaticBox(const std::string& name, const Vector3& pos, bool trigger) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(pos);
    auto* c = go->AddComponent<BoxCollider>();
    c->size = {2.f, 2.f, 2.f};
    c->SetTrigger(trigger);
    return go;
}

// Builds a chain of ten parts, each the child of the one before and 0.2 higher, so the last sits
// at y = 1 + 10 * 0.2 = 3. The bodies are kinematic and the capsules disabled, which is how a held
// ragdoll looks to the physics.
void AddMember(int index) {
    using S = PhysicsBenchScene;
    auto* root = GameObject::Create("member");
    root->transform().SetPosition({6.f, 1.f, static_cast<float>(index) * S::kSpacing});
    Rigidbody* previous = nullptr;
    Transform* parent = &root->transform();
    for (int p = 0; p < S::kPartsPerMember; ++p) {
        auto* part = GameObject::Create("part");
        part->transform().SetParent(parent, false);
        part->transform().SetLocalPosition({0.f, 0.2f, 0.f});
        auto* rb = part->AddComponent<Rigidbody>();
        rb->SetKinematic(true);
        // The first part has no body before it to join, so it gets neither capsule nor joint. That
        // leaves 9 joints a member, 360 for the 40 members.
        if (p > 0) {
            part->AddComponent<CapsuleCollider>()->SetEnabled(false);
            part->AddComponent<CharacterJoint>()->connectedBody = previous;
        }
        previous = rb;
        parent = &part->transform();
    }
}

void BuildRoad() {
    using S = PhysicsBenchScene;
    auto* ground = GameObject::Create("ground");
    // Half the height below zero puts the top of the ground at y = 0, and half the length forward
    // makes it run from z = 0 to 1200.
    ground->transform().SetPosition({0.f, -0.5f, S::kProps * S::kSpacing * 0.5f});
    ground->AddComponent<BoxCollider>()->size = {40.f, 1.f, S::kProps * S::kSpacing};
    for (int i = 0; i < S::kProps; ++i) StaticBox("prop", {-8.f, 1.f, static_cast<float>(i) * S::kSpacing}, false);
    for (int i = 0; i < S::kTriggers; ++i) {
        // Triggers stand 28 apart on the bus's line, from z = 0 to 1092, while the props stay
        // clear of it at x = -8.
        StaticBox("CheckPoint", {0.f, 1.f, static_cast<float>(i) * S::kSpacing * 7.f}, true);
    }
    for (int i = 0; i < S::kMembers; ++i) AddMember(i);
    for (int i = 0; i < S::kDebris; ++i) {
        auto* piece = GameObject::Create("debris");
        // The centres are 0.3 apart with a radius of 0.3, so neighbours start overlapping and push
        // each other apart. They fall across the road at z = 10, which the bus centre reaches at
        // step 25.
        piece->transform().SetPosition({-3.f + 0.3f * static_cast<float>(i), 3.f, 10.f});
        piece->AddComponent<SphereCollider>()->radius = 0.3f;
        piece->AddComponent<Rigidbody>();
    }
}

// Plain Bullet over the recorded steps; each step's time.
std::vector<double> ReplaySteps(PhysicsReplay& replay) {
    // Rewinds first, so one replay object can serve each iteration from the first recorded step.
    replay.Restart();
    std::vector<double> steps;
    for (;;) {
        double start = bench::NowSeconds();
        // The call that finds no step left ends the loop without adding its time.
        if (!replay.StepOnce()) break;
        steps.push_back(bench::NowSeconds() - start);
    }
    return steps;
}

void ReportRatio(benchmark::State& state, const bench::BestSteps& layer, const bench::BestSteps& bullet) {
    double ours = layer.MeanSeconds(), plain = bullet.MeanSeconds();
    state.counters["layer_us"] = ours * 1e6;
    state.counters["bullet_us"] = plain * 1e6;
    // With no plain time to divide by, the ratio is given as 0 instead of infinity.
    state.counters["ratio"] = plain > 0.0 ? ours / plain : 0.0;
}

void DriveBus(GameObject& bus, float& z) {
    using S = PhysicsBenchScene;
    // The bus moves 20 * 0.02 = 0.4 a step, so the 400 steps of one run end near z = 160, well
    // before the wrap at 1200.
    z += S::kBusSpeed * S::kStep;
    if (z > S::kProps * S::kSpacing) z = 0.f;
    bus.transform().SetPosition({0.f, 1.f, z});
}

// Each step's time of our layer on the road; records the steps when asked.
std::vector<double> RoadRun(PhysicsRecording* recording, int* objects, int* joints) {
    using S = PhysicsBenchScene;
    // Engine and physics are local, so each run starts from an empty world; the engine is created
    // first and destroyed last.
    Engine engine;
    PhysicsSystem physics;
    // Attached before the road is built and detached before the physics system goes away. A null
    // recording means a run that is only timed.
    physics.Record(recording);
    BuildRoad();
    auto* bus = GameObject::Create("currentBus");
    bus->AddComponent<BoxCollider>()->size = {2.f, 2.f, 5.f};
    bus->AddComponent<Rigidbody>()->SetKinematic(true);
    float z = 0.f;
    std::vector<double> steps;
    for (int i = 0; i < S::kRoadSteps; ++i) {
        DriveBus(*bus, z);
        // The clock starts after the bus has moved, so only the physics step is measured.
        double start = bench::NowSeconds();
        physics.Step(S::kStep);
        steps.push_back(bench::NowSeconds() - start);
    }
    if (objects) *objects = physics.worldObjectCount();
    if (joints) *joints = physics.jointCount();
    physics.Record(nullptr);
    return steps;
}

void BM_PhysicsStepRoad(benchmark::State& state) {
    PhysicsRecording recording;
    // Recording has a run of its own, which keeps its cost out of the layer's times.
    RoadRun(&recording, nullptr, nullptr);
    PhysicsReplay replay(recording);
    int objects = 0, joints = 0;
    bench::BestSteps layer, bullet;
    for (auto _ : state) {
        // Layer and replay take turns within an iteration, so a slow spell of the machine tends to
        // touch both. The benchmark's own time covers the two together; the counters hold the
        // comparison.
        layer.Fold(RoadRun(nullptr, &objects, &joints));
        bullet.Fold(ReplaySteps(replay));
    }
    ReportRatio(state, layer, bullet);
    state.counters["objects"] = objects;
    state.counters["joints"] = joints;
    // Works out to 1 + 300 + 40 + 40 * 10 + 20 + 1 = 762. It is computed from the constants, not
    // asked of the physics system, and can be set beside objects.
    state.counters["registered"] = PhysicsBenchScene::kRegistered;
}
BENCHMARK(BM_PhysicsStepRoad)->Unit(benchmark::kMillisecond);

// The autoplay of level 1: our steps timed inside the game, the recorded
// world replayed in plain Bullet.
void BM_PhysicsLevelOne(benchmark::State& state) {
    Log::SetSinkEnabled(false);
    Resources::Clear();
    content::RegisterAll();
    PhysicsRecording recording;
    bench::PlayLevelOne([&recording](PhysicsSystem& physics) { physics.Record(&recording); });
    PhysicsReplay replay(recording);
    bench::BestSteps layer, bullet;
    for (auto _ : state) {
        bench::AutoplayResult run = bench::PlayLevelOne();
        // A different number of steps means the run did not follow the recording, so its times
        // cannot be set against the replay's.
        if (run.simulatedSeconds <= 0.0 || run.stepSeconds.size() != recording.steps.size()) {
            state.SkipWithError("the autoplay did not win level 1 the same way");
            break;
        }
        layer.Fold(run.stepSeconds);
        bullet.Fold(ReplaySteps(replay));
    }
    ReportRatio(state, layer, bullet);
    state.counters["steps"] = static_cast<double>(recording.steps.size());
    // Resources and the log sink are process-wide, so they are put back for whichever benchmark
    // runs next.
    Resources::Clear();
    Log::SetSinkEnabled(true);
}
BENCHMARK(BM_PhysicsLevelOne)->Unit(benchmark::kMillisecond);

// 100 visitors walking, each with its passenger ragdoll held (kinematic,
// colliders off). "walk_us" is moving all 100 for one step, the plain part;
// "physics_us" the physics step after it.
void BM_VisitorsWalking(benchmark::State& state) {
    using S = PhysicsBenchScene;
    Log::SetSinkEnabled(false);
    Resources::Clear();
    content::RegisterAll();
    {
        Engine engine;
        PhysicsSystem physics;
        std::vector<GameObject*> visitors;
        for (int i = 0; i < S::kVisitors; ++i) {
            int number = content::bus::PassengerPaths::kFirst + i % content::bus::PassengerPaths::kLast;
            auto prefab = Resources::LoadPrefab(content::bus::PassengerPaths::kFolder + std::to_string(number));
            GameObject* v = Instantiate(prefab);
            // A grid ten wide with 2 between neighbours: visitor 37 stands at x = 14, z = 6.
            v->transform().SetPosition({static_cast<float>(i % 10) * 2.f, 0.f, static_cast<float>(i / 10) * 2.f});
            visitors.push_back(v);
        }
        // One untimed step, so first-step work on the new bodies does not land in the averages.
        physics.Step(S::kStep);
        double walk = 0.0, step = 0.0;
        float t = 0.f;
        for (auto _ : state) {
            t += S::kStep;
            double start = bench::NowSeconds();
            for (size_t i = 0; i < visitors.size(); ++i) {
                Transform& tr = visitors[i]->transform();
                tr.SetPosition(tr.position() + Vector3(0.f, 0.f, S::kWalkSpeed * S::kStep));
                // The angle grows with t and differs by visitor, so each pass changes every
                // rotation as well as every position, which advances 1.4 * 0.02 = 0.028.
                tr.SetRotation(AngleAxis(t + static_cast<float>(i), Vec3::up));
            }
            double mid = bench::NowSeconds();
            physics.Step(S::kStep);
            double end = bench::NowSeconds();
            walk += mid - start;
            step += end - mid;
        }
        // Averages are per iteration; the floor of 1 guards the division. They are read inside
        // this block because the engine and physics end with it, before the resources are cleared.
        double n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
        state.counters["walk_us"] = walk / n * 1e6;
        state.counters["physics_us"] = step / n * 1e6;
        state.counters["objects"] = physics.worldObjectCount();
        state.counters["joints"] = physics.jointCount();
    }
    Resources::Clear();
    Log::SetSinkEnabled(true);
}
BENCHMARK(BM_VisitorsWalking);

}  // namespace
