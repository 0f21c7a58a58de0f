#pragma once
// Internal: fills a PhysicsRecording from a Bullet world. Before each step it
// notes what joined, left or changed since the last one; after the step it
// keeps the poses and speeds Bullet produced, so only outside changes count.
#include <btBulletDynamicsCommon.h>

#include <map>

#include "platform/physics/PhysicsRecording.h"

namespace platform::physics_detail {

class WorldRecorder {
public:
    explicit WorldRecorder(PhysicsRecording* into) : into_(into) {}
    void BeforeStep(btDiscreteDynamicsWorld& world, float dt);
    void AfterStep(btDiscreteDynamicsWorld& world);

private:
    struct Seen {
        const btCollisionShape* shape = nullptr;
        int flags = 0, group = 0, mask = 0, activation = 0;
        float inverseMass = 0.f;
        btTransform pose;
        btVector3 linear{0, 0, 0}, angular{0, 0, 0};
        bool present = false;
    };
    struct SeenJoint {
        float swing1 = 0.f, swing2 = 0.f, twist = 0.f;
        bool present = false;
    };
    RecordedObject Describe(const btCollisionObject& o, int serial) const;
    RecordedJoint Describe(btConeTwistConstraint& c, int serial) const;

    PhysicsRecording* into_;
    std::map<int, Seen> objects_;
    std::map<int, SeenJoint> joints_;
    int nextSerial_ = 0;
};

}  // namespace platform::physics_detail
