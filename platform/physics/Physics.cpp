/*
 * Static front for the current PhysicsSystem, which is looked up anew on each Physics call.
 * Without one, the queries warn and return an empty or false result, the setters warn and drop the
 * value, and the two getters answer quietly with a default.
 */
#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {
namespace {

PhysicsSystem* System(const char* what) {
    PhysicsSystem* s = PhysicsSystem::Current();
    if (!s) Log::Warning(std::string("Physics query without a physics system: ") + what);
    return s;
}

}  // namespace

Transform* RaycastHit::transform() const { return collider ? &collider->gameObject()->transform() : nullptr; }

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              bool includeTriggers) {
    PhysicsSystem* s = System("OverlapSphere");
    if (!s) return {};
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = radius;
    // The shape's own center stays zero; the pose passed here places it.
    return s->Overlap(shape, center, kIdentityRotation, layerMask, includeTriggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, uint32_t layerMask, bool includeTriggers) {
    PhysicsSystem* s = System("OverlapBox");
    if (!s) return {};
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // A shape holds full edge lengths, so half extents of 0.5 become a size of 1.
    shape.size = halfExtents * 2.f;
    return s->Overlap(shape, center, orientation, layerMask, includeTriggers);
}

bool Physics::CheckSphere(const Vector3& center, float radius, uint32_t layerMask, bool includeTriggers) {
    // Collects the full list first, so it costs as much as OverlapSphere, and a missing system is
    // reported under that name.
    return !OverlapSphere(center, radius, layerMask, includeTriggers).empty();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hit,
                      uint32_t layerMask, bool includeTriggers) {
    PhysicsSystem* s = System("Raycast");
    // Without a system the call stops at s and hit keeps what the caller put in it.
    return s && s->Raycast(origin, direction, maxDistance, hit, layerMask, includeTriggers);
}

Vector3 Physics::gravity() {
    PhysicsSystem* s = PhysicsSystem::Current();
    // The default lets callers such as CharacterController::SimpleMove go on falling without a
    // system.
    return s ? s->gravity() : Vector3(0.f, PhysicsSettings::kGravityY, 0.f);
}

void Physics::SetGravity(const Vector3& g) {
    // A value set without a system is not kept; gravity() goes on returning the default.
    if (PhysicsSystem* s = System("SetGravity")) s->SetGravity(g);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsSystem* s = System("IgnoreLayerCollision")) s->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsSystem* s = PhysicsSystem::Current();
    // False, the answer without a system, means that the layers do collide.
    return s && s->GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace platform
