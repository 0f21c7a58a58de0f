#pragma once
// Base of the box, sphere and capsule colliders. A collider belongs to the
// nearest active rigid body on its object or an ancestor; without one it is
// static. The shape fields stay readable while the collider is disabled.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace platform {

namespace physics_detail {
class PhysicsWorld;
}

class Rigidbody;

// Plain description of a collider's shape in its object's local space.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center{0.f};
    Vector3 size{1.f};    // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2.f;   // capsule, end to end
    int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    // Offset of the shape from the object's origin, in local space.
    Vector3 center{0.f};

    bool isTrigger() const { return isTrigger_; }
    // Takes effect at the next physics step (or query).
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }

    // Nearest active and enabled rigid body on this object or an ancestor.
    Rigidbody* attachedRigidbody() const;
    // World axis-aligned box around the shape (also while disabled).
    Bounds bounds() const;

    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Set by the physics system while the collider is in its world.
    uint64_t physicsId() const { return physicsId_; }

protected:
    // A collider that moves itself without a rigid body (a character
    // controller) counts as a kinematic body of its own, so it meets static
    // triggers and colliders like one.
    virtual bool actsAsKinematicBody() const { return false; }

private:
    friend class PhysicsSystem;
    friend class physics_detail::PhysicsWorld;
    bool isTrigger_ = false;
    uint64_t physicsId_ = 0;
};

}  // namespace platform
