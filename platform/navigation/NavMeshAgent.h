#pragma once
// A walking agent. Until the walkable-area service exists it walks straight
// to its destination on the ground plane; the park's visitors start with it
// disabled on every passenger template.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class NavMeshAgent : public Component {
public:
    static constexpr bool kAllowMultiple = false;

    float speed = 3.5f;            // metres per second
    float angularSpeed = 360.f;    // degrees per second
    float stoppingDistance = 0.1f;
    bool isStopped = false;
    bool updateRotation = true;

    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Straight-line distance left; 0 without a destination.
    float remainingDistance() const;
    void Warp(const Vector3& position);
    void ResetPath() { hasPath_ = false; }

    void OnFrame() override;

private:
    Vector3 destination_{0.f};
    bool hasPath_ = false;
};

}  // namespace platform
