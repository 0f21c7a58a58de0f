/*
 * Starts its members, then walks them through the shared TrapBase code.
 */
#include "bus_journey/CrowdAIBasketball.h"

namespace game {

void CrowdAIBasketball::OnStart() { StartMembers(true); }

void CrowdAIBasketball::OnFixedStep() {
    WalkAllMembers(Tuning::kSpeed, Tuning::kTurnRate, Constants::kWalkAnimation);
}

}  // namespace game
