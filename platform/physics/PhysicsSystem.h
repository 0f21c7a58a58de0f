#pragma once
// Owns the simulated world. platform::ServiceStack makes one after the engine
// and removes it before the engine goes; components find it through Current() and join
// or leave its world on enable and disable. Each fixed step: the world takes
// the pose of every kinematic body and static collider from its transform,
// steps once by the fixed step, writes dynamic bodies back to their
// transforms, then reports trigger and collision events.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsRecording.h"

namespace platform {

class CharacterJoint;
class Rigidbody;
struct RaycastHit;

struct PhysicsSettings {
    static constexpr float kGravityY = -9.81f;
    // A collision starts once the surfaces are this close (world units).
    static constexpr float kContactSlop = 0.005f;
    // Joints pull their parts back together harder and longer than contacts
    // push, so a ragdoll struck by something heavy does not come apart.
    static constexpr float kJointErrorReduction = 0.8f;
    static constexpr int kJointIterations = 20;
};

class PhysicsSystem final : public EngineSystem {
public:
    // Picks up the colliders, bodies and joints already enabled in the
    // current engine.
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The most recently created system that still exists, or none.
    static PhysicsSystem* Current();

    void FixedStep(float dt) override;
    // Steps the world once without the engine (tools and benchmarks).
    void Step(float dt) { FixedStep(dt); }

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Called by the components.
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void AddJoint(CharacterJoint* joint);
    void RemoveJoint(CharacterJoint* joint);
    // Drop a record without any callback (a component freed without disable).
    void ForgetCollider(uint64_t id);
    void ForgetBody(uint64_t id);
    void ForgetJoint(uint64_t id);
    // A body switched between kinematic and dynamic.
    void BodyChanged(uint64_t id);

    // Queries behind Physics::.
    std::vector<Collider*> Overlap(const ColliderShape& shape, const Vector3& position, const Quaternion& rotation,
                                   uint32_t layerMask, bool includeTriggers);
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hit,
                 uint32_t layerMask, bool includeTriggers);

    // Benchmarks: notes what each step hands to Bullet (PhysicsReplay steps it
    // again in plain Bullet); nullptr stops.
    void Record(PhysicsRecording* recording);

    // Inspection for tests and tools.
    int stepCount() const;
    // Objects in the simulated world: bodies plus colliders that are not part
    // of a body's shape.
    int worldObjectCount() const;
    int jointCount() const;
    // Registered: enabled on an active object and not destroyed. Bullet takes
    // it in at the next step or query.
    bool InWorld(const Collider* collider) const;
    bool InWorld(const Rigidbody* body) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
