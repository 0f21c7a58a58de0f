#pragma once
// Internal: one collected trigger or collision event of a collider pair. The
// pair is ordered by collider id: lo, then hi.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace platform::physics_detail {

struct ContactSample {
    Vector3 point{0.f};
    Vector3 normal{0.f, 1.f, 0.f};  // from hi toward lo
    float separation = 0.f;
};

struct PhysicsEvent {
    enum class Type { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Type type = Type::TriggerEnter;
    uint64_t lo = 0, hi = 0;
    uint64_t serial = 0;      // the pair's life; events of an ended life are dropped
    bool checkOpen = true;    // exits are delivered even though the pair has ended
    Handle<Collider> loCollider, hiCollider;
    std::vector<ContactSample> contacts;  // collisions only, deepest first
    Vector3 loVelocity{0.f}, hiVelocity{0.f};
};

}  // namespace platform::physics_detail
