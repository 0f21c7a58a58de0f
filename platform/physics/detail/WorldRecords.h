#pragma once
// Internal: what the world keeps for each collider, body and joint that is in
// it. Records are keyed by ids that are unique in the process, so a stale id
// from another world never matches.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/ShapeBuilder.h"

namespace platform::physics_detail {

uint64_t NextPhysicsId();

struct BodyRecord;
struct ColliderRecord;

// Stored as the user pointer of every Bullet object we add; read by the pair
// filter and by contact resolution.
struct Proxy {
    enum class Kind { Collider, Body };
    Kind kind = Kind::Collider;
    uint64_t id = 0;
    uint64_t bodyId = 0;  // the body this object belongs to, 0 for static colliders
    int layer = 0;
    // The record holding this proxy (by kind); it outlives its Bullet object.
    BodyRecord* body = nullptr;
    ColliderRecord* collider = nullptr;
};

// Where a collider sits in the world.
struct Placement {
    uint64_t bodyId = 0;      // attached body, 0 when static
    bool inCompound = false;  // part of the body's own shape
    bool trigger = false;
    int layer = 0;
    ScaledShape shape;
    bool operator==(const Placement&) const = default;
};

struct ColliderRecord {
    uint64_t id = 0;
    Handle<Collider> handle;
    bool placed = false;
    Placement placement;
    // Own Bullet object when not part of a body's compound.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    Proxy proxy;
    btTransform lastPose = btTransform::getIdentity();
    // Resolved once per sync, after the departed have left; valid until it ends.
    Collider* live = nullptr;
    // The attachment found for the body set version attachVersion (0: none yet),
    // with the transforms from this collider up to the body's (or the root), so
    // a reparenting shows as a broken link.
    uint64_t attachVersion = 0;
    std::vector<const Transform*> chain;
    uint64_t attachedBodyId = 0;
    BodyRecord* attachedRecord = nullptr;  // as attachedBodyId, valid for attachVersion
    bool attachedOnOwnObject = false;
    Placement want;
    // What want was worked out from; unchanged inputs leave it as it is.
    bool wantKnown = false;
    bool wantTrigger = false, wantActsKinematic = false;
    int wantLayer = 0;
    ColliderShape wantShape;
    Vector3 wantScale{1.f};
    // Transform::changeCount when want, the attachment and the pose were
    // last taken from the transform.
    bool seen = false;
    uint32_t seenChange = 0;
    // Transform pose lastPose was made from, to skip unmoved colliders cheaply.
    bool poseCached = false;
    Vector3 posePosition{0.f};
    Quaternion poseRotation{1.f, 0.f, 0.f, 0.f};
};

struct BodyConfig {
    bool kinematic = false;
    float mass = 1.f;
    bool gravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    float drag = 0.f;
    float angularDrag = 0.f;
    bool operator==(const BodyConfig&) const = default;
};

struct CompoundChild {
    uint64_t colliderId = 0;
    ScaledShape shape;
    bool operator==(const CompoundChild&) const = default;
};

struct BodyRecord {
    uint64_t id = 0;
    Handle<Rigidbody> handle;
    // Declared in this order so the body goes before its shapes.
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<CompoundChild> children;  // compound order
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    int layer = 0;
    bool configured = false;
    BodyConfig config;
    Proxy proxy;
    // Velocity going into the step, before contacts changed it.
    Vector3 velocityBefore{0.f};
    // Pose last written to the transform, to notice when game code moves it.
    bool written = false;
    Vector3 writtenPosition{0.f};
    Quaternion writtenRotation{1.f, 0.f, 0.f, 0.f};
    Rigidbody* live = nullptr;  // as ColliderRecord::live
    // Set when a collider joins, leaves or changes as part of the compound.
    bool shapeDirty = true;
    std::vector<CompoundChild> wanted;  // scratch, kept to avoid allocations
    // Kinematic: the transform pose last applied, the syncs it has stayed
    // there, and whether a dynamic body shares a manifold with it (Bullet
    // only keeps such a body awake while the kinematic one is awake).
    bool kinematicPoseCached = false;
    Vector3 kinematicPosition{0.f};
    Quaternion kinematicRotation{1.f, 0.f, 0.f, 0.f};
    int stillSyncs = 0;
    bool nearDynamic = false;
    // Held: kinematic with nothing attached and no joint to a dynamic body.
    // It is out of Bullet and out of the per-step walks until something
    // wakes it; its joints wait in heldJoints.
    bool held = false;
    uint64_t attachStamp = 0;  // sync in which a collider was last attached to it
    bool anchoring = false;    // joined to a dynamic body at this sync
    std::vector<uint64_t> heldJoints;
};

struct JointRecord {
    uint64_t id = 0;
    Handle<CharacterJoint> handle;
    std::unique_ptr<btConeTwistConstraint> constraint;
    uint64_t bodyA = 0, bodyB = 0;  // bodies of the live constraint
    bool framesSet = false;
    Handle<Rigidbody> framesFor;    // the connected body the frames were taken with
    btTransform frameA = btTransform::getIdentity();
    btTransform frameB = btTransform::getIdentity();
    CharacterJoint* live = nullptr;  // as ColliderRecord::live
    // Body records found for the body set version linkVersion (0: none yet).
    uint64_t linkVersion = 0;
    BodyRecord* ownRecord = nullptr;
    const Rigidbody* linkedOther = nullptr;
    BodyRecord* otherRecord = nullptr;
    bool held = false;  // its own body is held; see BodyRecord::held
    // Limits last given to the live constraint.
    bool limitsSet = false;
    float swing1 = 0.f, swing2 = 0.f, twist = 0.f;
};

}  // namespace platform::physics_detail
