/*
 * Moves an object along the corners of a path. SetDestination fills corners_, tail_ and next_, and
 * OnFrame then spends the frame's distance through Advance, which also sets the velocity and turns
 * the object. ResetPath clears that shared path state. The mesh is fetched anew for each use, and
 * without one the path is a straight line at the present height.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshSurface.h"

namespace platform {
namespace {

const NavMesh* Area() {
    // Runs before the mesh is read, so one that is set during the call is already seen.
    NavMeshSurface::BuildPending();
    return Navigation::current();
}

}  // namespace

void NavMeshAgent::OnEnable() {
    if (const NavMesh* area = Area()) {
        Vector3 on(0.f);
        if (area->SamplePosition(transform().position(), Tuning::kPlaceRadius, &on)) transform().SetPosition(on);
    }
}

void NavMeshAgent::OnDisable() { ResetPath(); }

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled()) return false;
    Vector3 here = transform().position();
    NavMeshPath path;
    if (const NavMesh* area = Area()) {
        if (!area->CalculatePath(here, target, &path)) {
            ResetPath();
            return false;
        }
    } else {
        path.corners = {here, Vector3(target.x, here.y, target.z)};
        path.status = NavMeshPathStatus::Complete;
    }
    destination_ = path.corners.back();
    corners_ = std::move(path.corners);
    status_ = path.status;
    tail_.assign(corners_.size(), 0.f);
    // tail_[i] is the path length from corner i to the end: corners at 0, 3 and 7 on a line give
    // 7, 4, 0. There must be at least one corner, or the index would wrap.
    for (size_t i = corners_.size() - 1; i-- > 0;) tail_[i] = tail_[i + 1] + V3::Distance(corners_[i], corners_[i + 1]);
    next_ = corners_.size() > 1 ? 1 : 0;
    hasPath_ = true;
    facing_ = false;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || next_ >= corners_.size()) return 0.f;
    return V3::Distance(transform().position(), corners_[next_]) + tail_[next_];
}

void NavMeshAgent::Warp(const Vector3& position) {
    Vector3 at = position;
    // If no point is near enough, at keeps the position as given.
    if (const NavMesh* area = Area()) area->SamplePosition(position, Tuning::kPlaceRadius, &at);
    transform().SetPosition(at);
    ResetPath();
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    corners_.clear();
    tail_.clear();
    next_ = 0;
    velocity_ = Vec3::zero;
}

void NavMeshAgent::OnFrame() {
    // Set first, so that the early returns below report standing still.
    velocity_ = Vec3::zero;
    if (!hasPath_ || isStopped || next_ >= corners_.size()) return;
    float dt = Time::deltaTime();
    float left = remainingDistance();
    if (left <= stoppingDistance || dt <= 0.f) return;
    // With 3 units left and a stopping distance of 2, at most 1 is walked, however high the speed.
    Advance(std::min(speed * dt, left - stoppingDistance));
}

// Walks budget units along the corners, landing exactly on each one passed.
void NavMeshAgent::Advance(float budget) {
    Transform& t = transform();
    Vector3 start = t.position();
    Vector3 p = start;
    Vector3 heading(0.f);
    size_t corner = next_;
    while (budget > 0.f && next_ < corners_.size()) {
        Vector3 toCorner = corners_[next_] - p;
        float d = V3::Magnitude(toCorner);
        if (d > 0.f) heading = toCorner / d;
        if (d <= budget) {
            p = corners_[next_++];
            budget -= d;
        } else {
            p += heading * budget;
            budget = 0.f;
        }
    }
    t.SetPosition(p);
    float dt = Time::deltaTime();
    // Relies on OnFrame having turned away a dt of zero.
    velocity_ = (p - start) / dt;
    if (corner != next_) facing_ = false;  // a new leg: turn to it
    if (updateRotation && !facing_) TurnToward(heading, dt);
}

void NavMeshAgent::TurnToward(const Vector3& direction, float dt) {
    Vector3 flat(direction.x, 0.f, direction.z);
    // A purely vertical leg gives no direction to face, so the rotation stays as it is.
    if (V3::Magnitude(flat) < 1e-5f) return;
    Transform& t = transform();
    Quaternion target = LookRotation(V3::Normalized(flat));
    float step = angularSpeed * dt;
    // Facing along the leg: nothing to do until the next corner.
    facing_ = AngleBetween(t.rotation(), target) <= step;
    t.SetRotation(facing_ ? target : RotateTowards(t.rotation(), target, step));
}

}  // namespace platform
