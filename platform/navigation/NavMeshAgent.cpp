#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled()) return false;
    destination_ = target;
    hasPath_ = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.f;
    Vector3 d = destination_ - transform().position();
    d.y = 0.f;
    return V3::Magnitude(d);
}

void NavMeshAgent::Warp(const Vector3& position) {
    transform().SetPosition(position);
    hasPath_ = false;
}

void NavMeshAgent::OnFrame() {
    if (!hasPath_ || isStopped) return;
    Transform& t = transform();
    Vector3 here = t.position();
    Vector3 flat = destination_ - here;
    flat.y = 0.f;
    float left = V3::Magnitude(flat);
    if (left <= stoppingDistance) return;
    float step = std::min(left - stoppingDistance, speed * Time::deltaTime());
    Vector3 dir = flat / left;
    t.SetPosition(here + dir * step);
    if (updateRotation) {
        t.SetRotation(RotateTowards(t.rotation(), LookRotation(dir), angularSpeed * Time::deltaTime()));
    }
}

}  // namespace platform
