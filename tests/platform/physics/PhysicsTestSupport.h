#pragma once
// Small worlds for the physics tests: an engine with a physics system, boxes
// and spheres placed by code, and a component that logs every physics event
// as "step self what other".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/ServiceStack.h"

namespace physics_test {

using namespace platform;

using EventList = std::vector<std::string>;

class EventLog : public Component {
public:
    explicit EventLog(EventList* log) : log_(log) {}
    void OnTriggerEnter(Collider* other) override { Add("enter", other); }
    void OnTriggerStay(Collider* other) override { Add("stay", other); }
    void OnTriggerExit(Collider* other) override { Add("exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        last = c;
        Add("hit", c.collider);
    }

    // Runs after the event is logged: lets a test act inside the dispatch.
    std::function<void(const std::string& what, Collider* other)> react;
    Collision last;

private:
    void Add(const std::string& what, Collider* other) {
        int step = PhysicsSystem::Current() ? PhysicsSystem::Current()->stepCount() : -1;
        // Reading the other's name proves the pointer is live.
        log_->push_back(std::to_string(step) + " " + name() + " " + what + " " + other->gameObject()->name());
        if (react) react(what, other);
    }
    EventList* log_;
};

enum class BodyKind { None, Kinematic, Dynamic };

struct World {
    std::unique_ptr<ServiceStack> services = ServiceStack::Headless({.input = false, .audio = false, .render = false});
    Engine& engine = services->engine();
    PhysicsSystem& physics = *services->physics();
    // One frame of exactly one fixed step each.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Frame(0.02f);
    }
};

inline Rigidbody* AddBody(GameObject* go, BodyKind kind, bool gravity = false) {
    if (kind == BodyKind::None) return nullptr;
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetKinematic(kind == BodyKind::Kinematic);
    rb->SetUseGravity(gravity);
    return rb;
}

inline GameObject* Box(EventList* log, const std::string& name, const Vector3& pos, BodyKind kind = BodyKind::None,
                       bool trigger = false, const Vector3& size = Vec3::one) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(pos);
    auto* c = go->AddComponent<BoxCollider>();
    c->size = size;
    c->SetTrigger(trigger);
    AddBody(go, kind);
    if (log) go->AddComponent<EventLog>(log);
    return go;
}

inline GameObject* Ball(EventList* log, const std::string& name, const Vector3& pos, BodyKind kind = BodyKind::None,
                        bool trigger = false, float radius = 0.5f) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(pos);
    auto* c = go->AddComponent<SphereCollider>();
    c->radius = radius;
    c->SetTrigger(trigger);
    AddBody(go, kind);
    if (log) go->AddComponent<EventLog>(log);
    return go;
}

// Returns the log and empties it.
inline EventList Take(EventList& log) {
    EventList out;
    out.swap(log);
    return out;
}

}  // namespace physics_test
