/*
 * Connects the engine and the physics components to one PhysicsWorld, kept behind Impl so that the
 * header need not include it. The constructor makes the new system current and gathers the
 * components already enabled; a Rigidbody enabled later finds it through Current() and joins by
 * itself. Steps, settings, queries and counts go straight to the world, so this layer holds no
 * simulation state of its own.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/core/GameObject.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {
namespace {
PhysicsSystem* gCurrent = nullptr;
}

struct PhysicsSystem::Impl {
    physics_detail::PhysicsWorld world;
};

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {
    // Set before the early return, so a system made without an engine is still found through
    // Current() and can be stepped by hand.
    gCurrent = this;
    Engine* engine = Engine::Current();
    if (!engine) return;
    // Components enabled before the system existed join now.
    for (Rigidbody* b : engine->FindObjectsOfType<Rigidbody>()) {
        // Inactive bodies are passed over here; one enabled later joins through its own OnEnable.
        if (b->isActiveAndEnabled()) AddBody(b);
    }
    for (Collider* c : engine->FindObjectsOfType<Collider>()) {
        if (c->isActiveAndEnabled()) AddCollider(c);
    }
    for (CharacterJoint* j : engine->FindObjectsOfType<CharacterJoint>()) {
        if (j->isActiveAndEnabled()) AddJoint(j);
    }
}

PhysicsSystem::~PhysicsSystem() {
    // The test matters when a newer system has taken over: destroying the older one then leaves
    // Current() pointing at the newer.
    if (gCurrent == this) gCurrent = nullptr;
    if (Engine* engine = Engine::Current()) engine->RemoveSystem(this);
    // The world goes last, after the global pointer and the engine have been dealt with.
    impl_.reset();
}

PhysicsSystem* PhysicsSystem::Current() { return gCurrent; }

void PhysicsSystem::FixedStep(float dt) { impl_->world.Step(dt); }

Vector3 PhysicsSystem::gravity() const { return impl_->world.gravity(); }
void PhysicsSystem::SetGravity(const Vector3& g) { impl_->world.SetGravity(g); }
void PhysicsSystem::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    impl_->world.IgnoreLayers(layerA, layerB, ignore);
}
bool PhysicsSystem::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return impl_->world.LayersIgnored(layerA, layerB);
}

void PhysicsSystem::AddCollider(Collider* collider) { impl_->world.AddCollider(collider); }
void PhysicsSystem::RemoveCollider(Collider* collider) { impl_->world.RemoveCollider(collider); }
void PhysicsSystem::AddBody(Rigidbody* body) { impl_->world.AddBody(body); }
void PhysicsSystem::RemoveBody(Rigidbody* body) { impl_->world.RemoveBody(body); }
void PhysicsSystem::AddJoint(CharacterJoint* joint) { impl_->world.AddJoint(joint); }
void PhysicsSystem::RemoveJoint(CharacterJoint* joint) { impl_->world.RemoveJoint(joint); }
void PhysicsSystem::ForgetCollider(uint64_t id) { impl_->world.ForgetCollider(id); }
// ~Rigidbody calls this with the id it kept, so no pointer to a half-destroyed component is passed
// on.
void PhysicsSystem::ForgetBody(uint64_t id) { impl_->world.ForgetBody(id); }
void PhysicsSystem::ForgetJoint(uint64_t id) { impl_->world.ForgetJoint(id); }
void PhysicsSystem::BodyChanged(uint64_t id) { impl_->world.BodyChanged(id); }

std::vector<Collider*> PhysicsSystem::Overlap(const ColliderShape& shape, const Vector3& position,
                                              const Quaternion& rotation, uint32_t layerMask, bool includeTriggers) {
    return impl_->world.Overlap(shape, position, rotation, layerMask, includeTriggers);
}

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hit,
                            uint32_t layerMask, bool includeTriggers) {
    return impl_->world.Raycast(origin, direction, maxDistance, hit, layerMask, includeTriggers);
}

void PhysicsSystem::Record(PhysicsRecording* recording) { impl_->world.Record(recording); }

int PhysicsSystem::stepCount() const { return impl_->world.stepCount(); }
int PhysicsSystem::worldObjectCount() const { return impl_->world.objectCount(); }
int PhysicsSystem::jointCount() const { return impl_->world.jointCount(); }
// Null and id 0 (not registered) answer false without asking the world.
bool PhysicsSystem::InWorld(const Collider* collider) const {
    return collider && collider->physicsId() != 0 && impl_->world.HasCollider(collider->physicsId());
}
bool PhysicsSystem::InWorld(const Rigidbody* body) const {
    return body && body->physicsId() != 0 && impl_->world.HasBody(body->physicsId());
}

}  // namespace platform
