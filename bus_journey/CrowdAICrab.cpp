#include "bus_journey/CrowdAICrab.h"
#include "platform/animation/Animator.h"

namespace game {

void CrowdAICrab::OnStart() { StartMembers(true); }

void CrowdAICrab::OnFixedStep() {
    if (!isStartUp) return;  // walkers cross on while the journey is halted
    platform::Vector3 goal = EndLocal();
    for (auto& [key, state] : memberHit) {
        platform::GameObject* member = state.member.get();
        if (state.hit || !member) continue;
        WalkMember(member->transform(), goal, Tuning::kSpeed, Tuning::kTurnRate, Constants::kWalkAnimation);
    }
}

void CrowdAICrab::ChangeState(platform::Transform* member) {
    TrapBase::ChangeState(member);
    if (!member) return;
    if (auto* animator = member->gameObject()->GetComponentInChildren<platform::Animator>()) {
        animator->SetBool("dead", true);
    }
}

}  // namespace game
