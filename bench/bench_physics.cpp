// Cost of one physics step on a road-sized world: a kinematic bus driving
// through static scenery and check point triggers, crowd members carrying
// kinematic ragdoll parts with their colliders off, and loose dynamic debris.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/ServiceStack.h"

namespace {

using namespace platform;

struct PhysicsBenchScene {
    static constexpr int kProps = 300;
    static constexpr int kTriggers = 40;
    static constexpr int kMembers = 40;
    static constexpr int kPartsPerMember = 10;
    static constexpr int kDebris = 20;
    static constexpr float kSpacing = 4.f;
    static constexpr float kBusSpeed = 20.f;
    static constexpr float kStep = 0.02f;
};

GameObject* StaticBox(const std::string& name, const Vector3& pos, bool trigger) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(pos);
    auto* c = go->AddComponent<BoxCollider>();
    c->size = {2.f, 2.f, 2.f};
    c->SetTrigger(trigger);
    return go;
}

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
    ground->transform().SetPosition({0.f, -0.5f, S::kProps * S::kSpacing * 0.5f});
    ground->AddComponent<BoxCollider>()->size = {40.f, 1.f, S::kProps * S::kSpacing};
    for (int i = 0; i < S::kProps; ++i) StaticBox("prop", {-8.f, 1.f, static_cast<float>(i) * S::kSpacing}, false);
    for (int i = 0; i < S::kTriggers; ++i) {
        StaticBox("CheckPoint", {0.f, 1.f, static_cast<float>(i) * S::kSpacing * 7.f}, true);
    }
    for (int i = 0; i < S::kMembers; ++i) AddMember(i);
    for (int i = 0; i < S::kDebris; ++i) {
        auto* piece = GameObject::Create("debris");
        piece->transform().SetPosition({-3.f + 0.3f * static_cast<float>(i), 3.f, 10.f});
        piece->AddComponent<SphereCollider>()->radius = 0.3f;
        piece->AddComponent<Rigidbody>();
    }
}

void BM_PhysicsStepRoad(benchmark::State& state) {
    using S = PhysicsBenchScene;
    auto services = ServiceStack::Headless({.input = false, .audio = false, .render = false});
    PhysicsSystem& physics = *services->physics();
    BuildRoad();
    auto* bus = GameObject::Create("currentBus");
    bus->AddComponent<BoxCollider>()->size = {2.f, 2.f, 5.f};
    bus->AddComponent<Rigidbody>()->SetKinematic(true);
    float z = 0.f;
    for (auto _ : state) {
        z += S::kBusSpeed * S::kStep;
        if (z > S::kProps * S::kSpacing) z = 0.f;
        bus->transform().SetPosition({0.f, 1.f, z});
        physics.Step(S::kStep);
    }
    state.counters["objects"] = static_cast<double>(physics.worldObjectCount());
    state.counters["joints"] = static_cast<double>(physics.jointCount());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStepRoad);

}  // namespace
