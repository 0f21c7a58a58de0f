/*
 * Registers colliders with the current PhysicsSystem while they are enabled, finds the body they
 * belong to and computes world bounds. The bounds come from the transform and shape() alone, not
 * from the physics world, which is why they also work while disabled.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxAxis(const Vector3& v) { return std::max({v.x, v.y, v.z}); }

// Half extents of a rotated box: each world axis sums the projections of the
// box's local axes.
Vector3 RotatedExtents(const Quaternion& q, const Vector3& half) {
    glm::mat3 r = glm::mat3_cast(q);
    Vector3 out{0.f};
    // Halves of 2, 1, 1 turned 90 degrees about z give 1, 2, 1.
    for (int col = 0; col < 3; ++col) out += Abs(r[col]) * half[col];
    return out;
}

}  // namespace

Collider::~Collider() {
    // Normally gone through OnDisable already; this covers teardown paths.
    if (physicsId_ != 0) {
        // The derived part is already gone here and shape() can no longer be called, so the system
        // gets only the id.
        if (PhysicsSystem* s = PhysicsSystem::Current()) s->ForgetCollider(physicsId_);
    }
}

void Collider::OnEnable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->AddCollider(this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->RemoveCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &gameObject()->transform(); t; t = t->parent()) {
        Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>();
        // A disabled body is passed over and the search goes on upward.
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    const Transform& t = gameObject()->transform();
    ColliderShape s = shape();
    Vector3 scale = t.lossyScale();
    Vector3 absScale = Abs(scale);
    Quaternion rot = t.rotation();
    Bounds b;
    b.center = t.position() + rot * (s.center * scale);
    Vector3 half{0.f};
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            half = RotatedExtents(rot, Abs(s.size) * 0.5f * absScale);
            break;
        case ColliderShape::Kind::Sphere:
            // A sphere stays round under uneven scale: radius 0.5 at scale 1, 3, 2 becomes 1.5.
            half = Vector3(std::fabs(s.radius) * MaxAxis(absScale));
            break;
        case ColliderShape::Kind::Capsule: {
            int axis = std::clamp(s.direction, 0, 2);
            // The two axes across the capsule set its radius; for direction 1 they are z and x.
            float r = std::fabs(s.radius) * std::max(absScale[(axis + 1) % 3], absScale[(axis + 2) % 3]);
            // Half the distance between the cap centers: height 2 and radius 0.5 give 0.5. A
            // height below two radii gives 0, a plain sphere.
            float halfSegment = std::max(0.f, std::fabs(s.height) * absScale[axis] * 0.5f - r);
            Vector3 segment{0.f};
            segment[axis] = halfSegment;
            half = RotatedExtents(rot, segment) + Vector3(r);
            break;
        }
    }
    b.size = half * 2.f;
    return b;
}

}  // namespace platform
