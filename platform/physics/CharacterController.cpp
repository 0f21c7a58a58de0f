/*
 * Moves a capsule by an overlap test and a downward ray instead of the solver. Move takes the
 * first horizontal step that Blocked accepts, lets Ground set the height, then writes the
 * transform and derives velocity_ from the distance covered. SimpleMove adds gravity, carrying
 * fallSpeed_ between frames and relying on the grounded_ left by the last Ground call.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace platform {

ColliderShape CharacterController::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    // center shifts the capsule's bottom, so half the height is added to reach its middle.
    s.center = center + Vector3(0.f, height * 0.5f, 0.f);
    s.radius = radius;
    s.height = height;
    s.direction = 1;
    return s;
}

// A solid collider other than itself (or its own children) overlaps the
// capsule's middle at those feet.
bool CharacterController::Blocked(const Vector3& feet) const {
    Vector3 middle = feet + center + Vector3(0.f, height * 0.5f, 0.f);
    // The skin keeps a wall merely touched from blocking: radius 0.5 tests with 0.48.
    float reach = std::max(0.f, radius - Tuning::kSkin);
    for (Collider* c : Physics::OverlapSphere(middle, reach, PhysicsLayers::kAllLayers, false)) {
        if (c == this) continue;
        if (c->transform().IsChildOf(&transform())) continue;
        return true;
    }
    return false;
}

// The feet after falling by fall at most: on the floor within reach, or lower.
Vector3 CharacterController::Ground(const Vector3& feet, float fall) {
    Vector3 from = feet + center + Vector3(0.f, height * 0.5f, 0.f);
    float toFeet = from.y - feet.y;
    RaycastHit hit;
    // The ray starts at mid height. With height 2, no center offset and a fall of 0.1 it reaches 1
    // + 0.3, so feet stay down on small steps.
    float reach = toFeet + std::max(fall, Tuning::kGroundSnap);
    grounded_ = false;
    if (Physics::Raycast(from, Vec3::down, reach, &hit, PhysicsLayers::kAllLayers, false) &&
        hit.collider != this) {
        grounded_ = true;
        return Vector3(feet.x, hit.point.y - center.y, feet.z);
    }
    return Vector3(feet.x, feet.y - fall, feet.z);
}

Vector3 CharacterController::Move(const Vector3& displacement) {
    Vector3 start = transform().position();
    Vector3 flat(displacement.x, 0.f, displacement.z);
    Vector3 feet = start;
    // Whole, then each axis alone: a wall met at an angle is slid along.
    const Vector3 tries[] = {flat, Vector3(flat.x, 0.f, 0.f), Vector3(0.f, 0.f, flat.z)};
    for (const Vector3& t : tries) {
        if (t == Vector3(0.f)) continue;
        if (!Blocked(start + t)) {
            feet = start + t;
            break;
        }
    }
    float fall = std::max(0.f, -displacement.y);
    feet = Ground(feet, fall);
    // Added after Ground, whose snap would swallow a small rise.
    if (displacement.y > 0.f) feet.y += displacement.y;
    transform().SetPosition(feet);
    float dt = Time::deltaTime();
    velocity_ = dt > 0.f ? (feet - start) / dt : Vector3(0.f);
    return feet - start;
}

void CharacterController::SimpleMove(const Vector3& speed) {
    float dt = Time::deltaTime();
    // Gravity's y is negative, so subtracting it raises the fall speed: at -10 and dt 0.02, 0
    // becomes 0.2.
    fallSpeed_ = grounded_ ? 0.f : fallSpeed_ - Physics::gravity().y * dt;
    Vector3 step(speed.x * dt, -fallSpeed_ * dt, speed.z * dt);
    Move(step);
    if (grounded_) fallSpeed_ = 0.f;
}

void CharacterController::Teleport(const Vector3& position) {
    transform().SetPosition(position);
    fallSpeed_ = 0.f;
    velocity_ = Vector3(0.f);
}

}  // namespace platform
