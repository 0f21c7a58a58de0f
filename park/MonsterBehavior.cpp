/*
 * While isAlerted is set, OnFrame moves the creature toward investigatePoint; OnCompanionDeath
 * sets both and starts Investigate, which waits for the arrival, lets checkDuration pass and
 * clears the flag.
 */
#include "park/MonsterBehavior.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace game {

// Worked out once, so a later change of normalSpeed has no effect on it.
void MonsterBehavior::OnStart() { alertSpeed = normalSpeed * alertSpeedMultiplier; }

void MonsterBehavior::OnFrame() {
    if (!isAlerted) return;
    platform::Transform& t = transform();
    t.SetPosition(platform::V3::MoveTowards(t.position(), investigatePoint, alertSpeed * platform::Time::deltaTime()));
}

void MonsterBehavior::Trigger(const char* name) {
    if (platform::Animator* a = animator.get()) a->SetTrigger(name);
}

void MonsterBehavior::OnCompanionDeath(const platform::Vector3& position) {
    if (platform::V3::Distance(transform().position(), position) > detectionRadius) return;
    investigatePoint = position;
    isAlerted = true;
    Trigger(Names::kAlert);
    // A second report while alerted moves the spot and looks round twice.
    StartRoutine(Investigate());
}

platform::Routine MonsterBehavior::Investigate() {
    // Measures afresh each frame, so a spot moved meanwhile prolongs the wait.
    while (platform::V3::Distance(transform().position(), investigatePoint) > Constants::kAtSpot) {
        co_await platform::NextFrame{};
    }
    co_await platform::WaitSeconds{checkDuration};
    isAlerted = false;
    Trigger(Names::kCalm);
}

}  // namespace game
