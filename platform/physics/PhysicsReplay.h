#pragma once
// Steps a recorded world (PhysicsRecording) in plain Bullet with the same
// settings: the same objects, shapes, joints, pair filter, and the same
// changes before each step. The baseline of the physics benchmarks.
#include <memory>

#include "platform/physics/PhysicsRecording.h"

namespace platform {

class PhysicsReplay {
public:
    explicit PhysicsReplay(const PhysicsRecording& recording);
    ~PhysicsReplay();
    PhysicsReplay(const PhysicsReplay&) = delete;
    PhysicsReplay& operator=(const PhysicsReplay&) = delete;

    // Applies the next step's changes and steps; false once every step ran.
    bool StepOnce();
    // Back to an empty world before the first step.
    void Restart();
    int stepsDone() const;
    int objectCount() const;
    int jointCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
