/*
 * Hands its own speed and turn rate to the shared TrapBase walk.
 */
#include "bus_journey/CrowdAIFireFighter.h"

namespace game {

void CrowdAIFireFighter::OnStart() { StartMembers(true); }

void CrowdAIFireFighter::OnFixedStep() {
    WalkAllMembers(Tuning::kSpeed, Tuning::kTurnRate, Constants::kWalkAnimation);
}

}  // namespace game
