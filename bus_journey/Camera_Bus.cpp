/*
 * Eases the camera's transform toward the followed object's position plus offset, then turns it to
 * look at that object. Enabling the component or setting a target skips the easing and jumps
 * there. A null target leaves the camera where it is.
 */
#include "bus_journey/Camera_Bus.h"

#include "bus_journey/JourneyState.h"
#include "platform/core/Time.h"

namespace game {

void Camera_Bus::SetTarget(platform::Transform* newTarget) {
    target = newTarget ? newTarget->gameObject() : nullptr;
    JumpToTarget();
}

void Camera_Bus::OnEnable() { JumpToTarget(); }

void Camera_Bus::OnLateFrame() {
    platform::GameObject* followed = target.get();
    if (!followed || JourneyState::isHalted) return;
    // At speed 10 a 0.02 s frame gives 0.2; from 0.1 s on the clamp holds it at 1, so a long frame
    // cannot overshoot.
    float fraction = platform::Mathf::Clamp(smoothSpeed * platform::Time::deltaTime(), 0.f, Defaults::kMaxFraction);
    // Interpolated as vectors about the world origin, as the camera always has been.
    transform().SetPosition(platform::V3::Slerp(transform().position(), Goal(followed->transform()), fraction));
    transform().LookAt(followed->transform());
}

void Camera_Bus::JumpToTarget() {
    platform::GameObject* followed = target.get();
    if (!followed) return;
    transform().SetPosition(Goal(followed->transform()));
    transform().LookAt(followed->transform());
}

platform::Vector3 Camera_Bus::Goal(const platform::Transform& followed) const { return followed.position() + offset; }

}  // namespace game
