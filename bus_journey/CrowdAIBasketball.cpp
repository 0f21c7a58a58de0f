#include "bus_journey/CrowdAIBasketball.h"

namespace game {

void CrowdAIBasketball::OnStart() { StartMembers(true); }

void CrowdAIBasketball::OnFixedStep() {
    if (!isStartUp) return;  // walkers cross on while the journey is halted
    platform::Vector3 goal = EndLocal();
    for (auto& [key, state] : memberHit) {
        platform::GameObject* member = state.member.get();
        if (state.hit || !member) continue;
        WalkMember(member->transform(), goal, Tuning::kSpeed, Tuning::kTurnRate, Constants::kWalkAnimation);
    }
}

}  // namespace game
