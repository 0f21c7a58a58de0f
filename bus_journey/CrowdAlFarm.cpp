/*
 * Moves the object held in car, not its own transform, toward the local end point; without one it
 * does nothing.
 */
#include "bus_journey/CrowdAlFarm.h"

#include "bus_journey/JourneyState.h"
#include "platform/core/Time.h"

namespace game {

void CrowdAlFarm::OnFixedStep() {
    platform::GameObject* vehicle = car.get();
    if (JourneyState::isHalted || !isStartUp || !vehicle) return;
    MoveTargetlocalPos(&vehicle->transform(), EndLocal(), Tuning::kSpeed);
}

}  // namespace game
