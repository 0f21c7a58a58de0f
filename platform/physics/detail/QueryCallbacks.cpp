/*
 * Turns raw Bullet contact and ray reports into collider records, using PhysicsWorld to resolve
 * and filter each one.
 */
#include "platform/physics/detail/QueryCallbacks.h"

#include "platform/physics/detail/PhysicsWorld.h"

namespace platform::physics_detail {

btScalar OverlapCollector::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int /*partA*/,
                                           int indexA, const btCollisionObjectWrapper* b, int /*partB*/, int indexB) {
    // Bullet can also report points for shapes that are merely close. A gap of 0.01 is dropped,
    // while touching at 0 or penetrating counts.
    if (cp.getDistance() > 0.f) return 0.f;
    bool queryIsA = a->getCollisionObject() == query_;
    const btCollisionObjectWrapper* other = queryIsA ? b : a;
    int index = queryIsA ? indexB : indexA;
    if (index < 0) index = other->m_index;
    ColliderRecord* rec = world_.Resolve(other->getCollisionObject(), index);
    if (rec && world_.Accepts(*rec, layerMask_, includeTriggers_)) ids_.insert(rec->id);
    return 0.f;
}

btScalar ClosestRay::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    // Compound parts report their child index as the triangle index.
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* rec = world_.Resolve(r.m_collisionObject, index);
    // Returning the unchanged fraction keeps the ray at its current length, so a filtered collider
    // doesn't hide one behind it.
    if (!rec || !world_.Accepts(*rec, layerMask_, includeTriggers_)) return m_closestHitFraction;
    if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    // The base call then lowers m_closestHitFraction to this hit, so hit_ and the base's hit data
    // describe the same object.
    hit_ = rec;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
}

}  // namespace platform::physics_detail
