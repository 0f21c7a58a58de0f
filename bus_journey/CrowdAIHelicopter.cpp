/*
 * Climbs toward world height 20 once started, taking its goal's x and z from where it is.
 */
#include "bus_journey/CrowdAIHelicopter.h"

#include "bus_journey/JourneyState.h"
#include "platform/core/Time.h"

namespace game {

void CrowdAIHelicopter::OnFixedStep() {
    if (JourneyState::isHalted || !isStartUp) return;
    platform::Vector3 p = transform().position();
    MoveTargetPos(&transform(), {p.x, Tuning::kHeight, p.z}, Tuning::kSpeed);
}

}  // namespace game
