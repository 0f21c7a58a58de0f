/*
 * Connects Bullet's query reports to the collider records of PhysicsWorld. Both callbacks resolve
 * the reported object and child index to a record and ask the world whether it passes the filters.
 * One gathers ids over the whole query, the other ends with the last accepted record, which is the
 * nearest. Read the results after the Bullet query has run.
 */
#pragma once
// Internal: Bullet result callbacks for the overlap and ray queries. They keep
// the collider records that pass the layer and trigger filters.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <set>

namespace platform::physics_detail {

class PhysicsWorld;
struct ColliderRecord;

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(PhysicsWorld& world, const btCollisionObject* query, uint32_t layerMask, bool includeTriggers)
        : world_(world), query_(query), layerMask_(layerMask), includeTriggers_(includeTriggers) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;
    const std::set<uint64_t>& ids() const { return ids_; }

private:
    PhysicsWorld& world_;
    const btCollisionObject* query_;
    uint32_t layerMask_;
    bool includeTriggers_;
    // A set, because one collider can report several contact points or parts yet must appear once.
    std::set<uint64_t> ids_;
};

class ClosestRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestRay(PhysicsWorld& world, const btVector3& from, const btVector3& to, uint32_t layerMask,
               bool includeTriggers)
        : ClosestRayResultCallback(from, to), world_(world), layerMask_(layerMask), includeTriggers_(includeTriggers) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;
    ColliderRecord* hitRecord() const { return hit_; }

private:
    PhysicsWorld& world_;
    uint32_t layerMask_;
    bool includeTriggers_;
    // Not owned; stays null when no accepted collider was hit.
    ColliderRecord* hit_ = nullptr;
};

}  // namespace platform::physics_detail
