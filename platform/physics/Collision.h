#pragma once
// What a collision callback receives, seen from the receiving side.
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point{0.f};        // world, midway between the two surfaces
    Vector3 normal{0.f, 1.f, 0.f};  // world, from the other side toward this one
    float separation = 0.f;    // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, or none
    Collider* thisCollider = nullptr;
    std::vector<ContactPoint> contacts;  // deepest first; never empty in a callback
    Vector3 relativeVelocity{0.f};   // other side's velocity minus this side's

    // The other collider's object and transform.
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Out of range reads the nearest contact (or a blank one when there is none).
    const ContactPoint& GetContact(int index) const;
};

}  // namespace platform
