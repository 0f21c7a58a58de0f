#pragma once
// Internal: the Bullet world behind PhysicsSystem. Registration only makes a
// record; the Bullet side is brought up to date by Sync before every step and
// query, by comparing what the components ask for with what was applied. That
// keeps run-time changes (trigger flags, bodies added, reparenting, scale)
// in one place.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/WorldRecorder.h"
#include "platform/physics/detail/WorldRecords.h"

namespace platform::physics_detail {

struct WorldSettings {
    static constexpr float kShapelessRadius = 0.25f;  // inertia of a body without a solid collider
    static constexpr float kCcdShare = 0.5f;          // of the smallest extent: speed at which CCD starts
    static constexpr float kCcdSphereShare = 0.8f;
    static constexpr float kMaxRayDistance = 1e6f;
    static constexpr float kMovedDistance = 1e-5f;    // transform moved by game code beyond this
    static constexpr float kMovedRotationDot = 1.f - 1e-7f;
    // A kinematic body left where it was for this many syncs has a settled
    // velocity and may sleep; Bullet skips sleeping bodies.
    static constexpr int kRestingSyncs = 2;
};

// Decides which broadphase pairs exist at all.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const std::array<uint32_t, PhysicsLayers::kLayerCount>* ignored) : ignored_(ignored) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const std::array<uint32_t, PhysicsLayers::kLayerCount>* ignored_;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Step(float dt);
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    void IgnoreLayers(int a, int b, bool ignore);
    bool LayersIgnored(int a, int b) const;

    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ForgetCollider(uint64_t id);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);
    void ForgetBody(uint64_t id);
    void AddJoint(CharacterJoint* j);
    void RemoveJoint(CharacterJoint* j);
    void ForgetJoint(uint64_t id);
    // A body's kinematic flag changed: a held body is looked at again.
    void BodyChanged(uint64_t id);

    std::vector<Collider*> Overlap(const ColliderShape& shape, const Vector3& position, const Quaternion& rotation,
                                   uint32_t layerMask, bool includeTriggers);
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hit,
                 uint32_t layerMask, bool includeTriggers);

    // Notes every step's Bullet world into recording until called with nullptr.
    void Record(PhysicsRecording* recording);

    int stepCount() const { return steps_; }
    int objectCount() const { return world_->getNumCollisionObjects(); }
    int jointCount() const { return world_->getNumConstraints(); }
    bool HasCollider(uint64_t id) const { return colliders_.count(id) != 0; }
    bool HasBody(uint64_t id) const { return bodies_.count(id) != 0; }

    // Resolves a Bullet object (and compound child) to the collider record.
    ColliderRecord* Resolve(const btCollisionObject* object, int childIndex);
    BodyRecord* FindBody(uint64_t id);
    bool Accepts(const ColliderRecord& c, uint32_t layerMask, bool includeTriggers) const;

private:
    void Sync(bool stepping);
    void RebuildLists();
    bool CollectDeparted(std::vector<uint64_t>& colliders, std::vector<uint64_t>& bodies,
                         std::vector<uint64_t>& joints);
    bool ExpelDeparted();  // true when something left
    void Refilter();
    void DesiredPlacements();
    void PrepareCollider(ColliderRecord& c, Collider& col);
    void NoteSeen(ColliderRecord& c, const Transform& t);
    void Attach(ColliderRecord& c, Collider& col);
    void SyncBodyShapes();
    void SyncBodyConfigs();
    void PlaceColliders();
    void MarkCompoundDirty(const ColliderRecord& c);
    void SyncBodyMotion();
    void SyncKinematic(BodyRecord& b, Transform& t);
    void NoteDynamicNeighbours();
    void SyncColliderPose(ColliderRecord& c, Collider& col);
    void ResolveLinks(JointRecord& j, CharacterJoint& cj);
    void LinkJoints();
    void HoldIdleBodies();
    void Hold(BodyRecord& b);
    void Wake(BodyRecord& b);
    void SyncJoints();
    void HoldJoint(JointRecord& j);
    void WriteBack();
    void DispatchStepEvents();

    void CreateBody(BodyRecord& b, Rigidbody& rb);
    void RebuildCompound(BodyRecord& b, const std::vector<CompoundChild>& children);
    void AddBodyToWorld(BodyRecord& b);
    void ApplyConfig(BodyRecord& b, const BodyConfig& config);
    void ApplyMotionRequests(BodyRecord& b, Rigidbody& rb);
    void CreateColliderObject(ColliderRecord& c, Collider& collider);
    void RemoveColliderObject(ColliderRecord& c);
    void RemoveJointsOf(uint64_t bodyId);
    void RemoveConstraint(JointRecord& j);
    void BuildJoint(JointRecord& j, CharacterJoint& joint, BodyRecord& a, BodyRecord* b);
    void TakeFrames(JointRecord& j, CharacterJoint& joint, BodyRecord* b);
    void DeliverExits(uint64_t colliderId);
    Vector3 VelocityOf(const ColliderRecord& c);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::array<uint32_t, PhysicsLayers::kLayerCount> ignored_{};
    PairFilter filter_{&ignored_};

    std::map<uint64_t, std::unique_ptr<ColliderRecord>> colliders_;
    std::map<uint64_t, std::unique_ptr<BodyRecord>> bodies_;
    std::map<uint64_t, std::unique_ptr<JointRecord>> joints_;
    // The records in id order, for the per-step walks, without the held
    // bodies and their joints; rebuilt after a change.
    std::vector<ColliderRecord*> colliderList_;
    std::vector<BodyRecord*> bodyList_;
    std::vector<JointRecord*> jointList_;
    bool listsDirty_ = false;
    // Bumped whenever a body joins or leaves: cached attachments are then stale.
    uint64_t bodySetVersion_ = 1;
    std::vector<uint64_t> goneColliders_, goneBodies_, goneJoints_;
    ContactTracker tracker_;
    Vector3 gravity_{0.f, -9.81f, 0.f};
    uint64_t syncStamp_ = 0;
    std::vector<ColliderRecord*> toPlace_;  // from DesiredPlacements to PlaceColliders
    PhysicsRecording* recording_ = nullptr;
    std::unique_ptr<WorldRecorder> recorder_;
    bool refilter_ = false;
    bool syncing_ = false;
    int steps_ = 0;
};

}  // namespace platform::physics_detail
