#include "bus_journey/CrowdAIFireFighter.h"

namespace game {

void CrowdAIFireFighter::OnStart() { StartMembers(true); }

void CrowdAIFireFighter::OnFixedStep() {
    if (!isStartUp) return;  // walkers cross on while the journey is halted
    platform::Vector3 goal = EndLocal();
    for (auto& [key, state] : memberHit) {
        platform::GameObject* member = state.member.get();
        if (state.hit || !member) continue;
        WalkMember(member->transform(), goal, Tuning::kSpeed, Tuning::kTurnRate, Constants::kWalkAnimation);
    }
}

}  // namespace game
