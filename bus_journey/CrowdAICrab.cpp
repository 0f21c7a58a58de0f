/*
 * Starts and walks the crabs through TrapBase, adding a death animation to its state change.
 */
#include "bus_journey/CrowdAICrab.h"
#include "platform/animation/Animator.h"

namespace game {

void CrowdAICrab::OnStart() { StartMembers(true); }

void CrowdAICrab::OnFixedStep() {
    WalkAllMembers(Tuning::kSpeed, Tuning::kTurnRate, Constants::kWalkAnimation);
}

void CrowdAICrab::ChangeState(platform::Transform* member) {
    // The base call comes before the null test, so it runs for a null member too.
    TrapBase::ChangeState(member);
    if (!member) return;
    if (auto* animator = member->gameObject()->GetComponentInChildren<platform::Animator>()) {
        animator->SetBool("dead", true);
    }
}

}  // namespace game
