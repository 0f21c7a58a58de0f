/*
 * Registers the joint with the current PhysicsSystem while it is enabled; without a system nothing
 * happens.
 */
#include "platform/physics/CharacterJoint.h"

#include "platform/physics/PhysicsSystem.h"

namespace platform {

CharacterJoint::~CharacterJoint() {
    // A nonzero id means the system still holds the joint.
    if (physicsId_ != 0) {
        if (PhysicsSystem* s = PhysicsSystem::Current()) s->ForgetJoint(physicsId_);
    }
}

void CharacterJoint::OnEnable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->AddJoint(this);
}

void CharacterJoint::OnDisable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->RemoveJoint(this);
}

}  // namespace platform
