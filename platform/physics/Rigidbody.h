#pragma once
// A rigid body: dynamic (simulated, writes its pose to the transform after each
// step) or kinematic (follows its transform). Its shape is the solid colliders
// on its own object. Settings may be changed at any time; they reach the
// simulation at the next physics step.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

namespace physics_detail {
class PhysicsWorld;
}

enum class ForceMode {
    Force,           // mass x distance / s^2, spread over the next step
    Acceleration,    // distance / s^2, spread over the next step
    Impulse,         // instant change of momentum
    VelocityChange,  // instant change of velocity
};

enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
inline bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

struct RigidbodyDefaults {
    static constexpr float kMass = 1.f;
    static constexpr float kMinimumMass = 1e-4f;
    static constexpr float kDrag = 0.f;
    static constexpr float kAngularDrag = 0.05f;
};

class Rigidbody : public Component {
public:
    static constexpr bool kAllowMultiple = false;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c) { constraints_ = c; }

    // World units per second. A kinematic body reads the speed at which it
    // followed its transform in the last step; setting it has no effect then.
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v);
    // Radians per second about world axes.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& w);

    // Ignored by kinematic bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Pushes away from position, weaker with distance, nothing beyond radius;
    // upwardsModifier moves the apparent centre down to lift the body.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.f,
                           ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const { return sleeping_; }

    // World pose of the body (its object's transform).
    Vector3 position() const;
    Quaternion rotation() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody() override;

    uint64_t physicsId() const { return physicsId_; }

private:
    friend class PhysicsSystem;
    friend class physics_detail::PhysicsWorld;
    float mass_ = RigidbodyDefaults::kMass;
    float drag_ = RigidbodyDefaults::kDrag;
    float angularDrag_ = RigidbodyDefaults::kAngularDrag;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_{0.f};
    Vector3 angularVelocity_{0.f};
    Vector3 pendingForce_{0.f};   // world, for the next step
    Vector3 pendingTorque_{0.f};
    Vector3 pendingAngularImpulse_{0.f};
    bool velocityDirty_ = false;  // set here, not yet in the simulation
    bool sleeping_ = false;
    enum class SleepRequest { None, Sleep, Wake } sleepRequest_ = SleepRequest::None;
    uint64_t physicsId_ = 0;
};

}  // namespace platform
