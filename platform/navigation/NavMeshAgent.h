#pragma once
// A walking agent on the walkable area. Paths are computed at once when a
// destination is set (never pending) and followed corner by corner in our own
// code: agents do not avoid each other, and one that stands costs nothing.
// Without a walkable area it walks straight on its own level.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavMesh.h"

namespace platform {

class NavMeshAgent : public Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Tuning {
        static constexpr float kPlaceRadius = 5.f;  // how far enabling looks for the area
    };

    float speed = 3.5f;            // units per second; may change at any time
    float angularSpeed = 360.f;    // degrees per second
    float stoppingDistance = 0.f;  // stops this far before the end of the path
    bool isStopped = false;        // keeps the path; neither moves nor turns
    bool updateRotation = true;

    // Projects the target onto the area and computes the path at once (a
    // partial one to the nearest reachable point); isStopped is left as it is.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return status_; }
    const std::vector<Vector3>& corners() const { return corners_; }
    // Along the path to its end; exactly 0 once there, and 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }
    // Moves the agent there (onto the area when it has one) and drops the path.
    void Warp(const Vector3& position);
    void ResetPath();

    // Enabling places the agent on the nearest walkable point.
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Advance(float budget);
    void TurnToward(const Vector3& direction, float dt);

    Vector3 destination_{0.f};
    std::vector<Vector3> corners_;
    std::vector<float> tail_;  // path length from each corner to the end
    size_t next_ = 0;          // the corner walked toward
    bool hasPath_ = false;
    bool facing_ = false;      // already turned along the current leg
    NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
    Vector3 velocity_{0.f};
};

}  // namespace platform
