/*
 * Keeps a body's settings and collects what callers ask of it between steps, without touching
 * Bullet. Velocity, force and sleep calls leave values, pending sums and flags in the fields,
 * which PhysicsWorld can reach as a friend. Enabling, disabling, switching kinematic and
 * destruction notify the current PhysicsSystem at once, and do without it if there is none.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

Rigidbody::~Rigidbody() {
    if (physicsId_ != 0) {
        if (PhysicsSystem* s = PhysicsSystem::Current()) s->ForgetBody(physicsId_);
    }
}

void Rigidbody::OnEnable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->RemoveBody(this);
}

void Rigidbody::SetMass(float mass) {
    // Negated so that NaN, which fails every comparison, is clamped along with zero and negatives.
    // AddForce divides by mass_ and relies on this.
    if (!(mass >= RigidbodyDefaults::kMinimumMass)) {
        Log::Warning("Rigidbody mass must be positive; clamped on " + name());
        mass = RigidbodyDefaults::kMinimumMass;
    }
    mass_ = mass;
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // A held body (kinematic, nothing attached) is out of the world until told.
    if (physicsId_ != 0) {
        if (PhysicsSystem* s = PhysicsSystem::Current()) s->BodyChanged(physicsId_);
    }
}

// The order of arguments matters: with 0 first, NaN also becomes 0.
void Rigidbody::SetDrag(float drag) { drag_ = std::max(0.f, drag); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(0.f, drag); }

void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    velocityDirty_ = true;
    sleepRequest_ = SleepRequest::Wake;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    velocityDirty_ = true;
    sleepRequest_ = SleepRequest::Wake;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Dropped, not stored: a later switch to dynamic does not bring the force back.
    if (isKinematic_) return;
    switch (mode) {
        // The first two modes add up until a step; the last two show in velocity() at once. With
        // mass 2 and a value of 10, Acceleration queues a force of 20, Impulse adds 5 to the
        // velocity and VelocityChange adds 10.
        case ForceMode::Force: pendingForce_ += force; break;
        case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
        case ForceMode::Impulse: velocity_ += force / mass_; velocityDirty_ = true; break;
        case ForceMode::VelocityChange: velocity_ += force; velocityDirty_ = true; break;
    }
    sleepRequest_ = SleepRequest::Wake;
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    // Torques and angular impulses go through the body's inertia at the next step.
    switch (mode) {
        case ForceMode::Force: pendingTorque_ += torque; break;
        case ForceMode::Acceleration: pendingTorque_ += torque * mass_; break;
        case ForceMode::Impulse: pendingAngularImpulse_ += torque; break;
        case ForceMode::VelocityChange: angularVelocity_ += torque; velocityDirty_ = true; break;
    }
    sleepRequest_ = SleepRequest::Wake;
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    // Distance is measured from the lowered centre, so the modifier also weakens the push. Force
    // 100, radius 10, body 3 to the side, modifier 4: distance 5, falloff 0.5, so 30 sideways and
    // 40 up. A radius of 0 or less means full force at any distance.
    Vector3 origin = position - Vec3::up * upwardsModifier;
    Vector3 away = this->position() - origin;
    float distance = glm::length(away);
    if (radius > 0.f && distance > radius) return;
    float falloff = radius > 0.f ? 1.f - distance / radius : 1.f;
    Vector3 dir = distance > 1e-6f ? away / distance : Vec3::up;
    AddForce(dir * force * falloff, mode);
}

void Rigidbody::Sleep() {
    // There is one request slot, so a later SetVelocity or AddForce on a dynamic body replaces
    // Sleep with Wake.
    sleepRequest_ = SleepRequest::Sleep;
    sleeping_ = true;
    velocity_ = Vec3::zero;
    angularVelocity_ = Vec3::zero;
    velocityDirty_ = true;
}

void Rigidbody::WakeUp() {
    sleepRequest_ = SleepRequest::Wake;
    sleeping_ = false;
}

Vector3 Rigidbody::position() const { return gameObject()->transform().position(); }
Quaternion Rigidbody::rotation() const { return gameObject()->transform().rotation(); }

}  // namespace platform
