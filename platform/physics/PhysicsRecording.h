#pragma once
// What the physics world handed to Bullet, step by step: the objects with
// their shapes and settings, the joints, the pair filter's inputs, and every
// pose, velocity, force and sleep change made between steps. Filled by
// PhysicsSystem::Record; PhysicsReplay steps the same world in plain Bullet,
// so a benchmark can compare the two in one run.
#include <array>
#include <cstdint>
#include <vector>

namespace platform {

// Position x y z, rotation x y z w.
using RecordedPose = std::array<float, 7>;
using RecordedVector = std::array<float, 3>;

struct RecordedShape {
    enum class Kind { Box, Sphere, Capsule, Compound, Other };
    Kind kind = Kind::Other;
    RecordedVector size{};  // box half extents; sphere radius in x; capsule radius, half height in x, y
    int axis = 1;           // capsule
    float margin = 0.f;
    std::vector<RecordedPose> childPoses;  // compound
    std::vector<RecordedShape> children;
};

struct RecordedObject {
    int serial = 0;
    bool rigid = false;
    RecordedShape shape;
    RecordedPose pose{};
    int collisionFlags = 0;
    int group = 0;
    int mask = 0;
    int activation = 0;
    float deactivationTime = 0.f;
    // Rigid bodies only.
    float inverseMass = 0.f;
    RecordedVector inverseInertia{};
    float linearDamping = 0.f, angularDamping = 0.f;
    RecordedVector linearFactor{}, angularFactor{}, gravity{};
    int bodyFlags = 0;
    float ccdThreshold = 0.f, ccdRadius = 0.f;
    RecordedVector linearVelocity{}, angularVelocity{};
    // The pair filter's view: the owning body (0 for static) and the layer.
    int filterBody = 0;
    int layer = 0;
};

struct RecordedJoint {
    int serial = 0;
    int bodyA = 0;
    int bodyB = -1;  // -1: the world
    RecordedPose frameA{}, frameB{};
    float swing1 = 0.f, swing2 = 0.f, twist = 0.f;
    bool disableCollisions = true;
};

struct RecordedMotion {
    int serial = 0;
    RecordedVector linear{}, angular{};
};

// Changes made before one step, in the order the replay applies them.
struct RecordedStep {
    std::vector<int> removedJoints;
    std::vector<int> removed;
    std::vector<RecordedObject> added;
    std::vector<std::pair<int, RecordedPose>> poses;
    std::vector<RecordedMotion> velocities;
    std::vector<RecordedMotion> forces;  // total force and torque on the body
    std::vector<std::pair<int, int>> activation;
    std::vector<RecordedJoint> addedJoints;
};

struct PhysicsRecording {
    float dt = 0.f;
    RecordedVector gravity{};
    std::array<uint32_t, 32> ignoredLayers{};
    std::vector<RecordedStep> steps;
};

}  // namespace platform
