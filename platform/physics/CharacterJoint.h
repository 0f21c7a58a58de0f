#pragma once
// A ball joint with a twist limit about `axis` and a swing cone, for ragdoll
// parts. It joins the rigid body on its own object to connectedBody (or to the
// world when that is none). The frames are taken from the poses the first time
// both bodies are in the world, so build ragdolls in their rest pose.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

namespace physics_detail {
class PhysicsWorld;
}

class Rigidbody;

struct CharacterJointDefaults {
    static constexpr float kLowTwistLimit = -20.f;  // degrees
    static constexpr float kHighTwistLimit = 70.f;
    static constexpr float kSwing1Limit = 40.f;
    static constexpr float kSwing2Limit = 40.f;
};

class CharacterJoint : public Component {
public:
    Handle<Rigidbody> connectedBody;
    Vector3 anchor{0.f};                // local to this object
    Vector3 axis{1.f, 0.f, 0.f};        // twist axis, local
    Vector3 swingAxis{0.f, 1.f, 0.f};   // swing 1 axis, local
    // Degrees. The twist range is symmetric in the solver: the larger of the
    // two twist limits is used on both sides.
    float lowTwistLimit = CharacterJointDefaults::kLowTwistLimit;
    float highTwistLimit = CharacterJointDefaults::kHighTwistLimit;
    float swing1Limit = CharacterJointDefaults::kSwing1Limit;
    float swing2Limit = CharacterJointDefaults::kSwing2Limit;
    bool enableCollision = false;  // between the two joined bodies

    void OnEnable() override;
    void OnDisable() override;
    ~CharacterJoint() override;

    uint64_t physicsId() const { return physicsId_; }

private:
    friend class PhysicsSystem;
    friend class physics_detail::PhysicsWorld;
    uint64_t physicsId_ = 0;
};

}  // namespace platform
