#pragma once

#include "bus_journey/JourneyNames.h"
// The animation controllers of the bus journey: the bus door ("isOpen") and
// the passengers' walk cycle ("speed": 0 idle, 1 and 5 walking, 10 walking
// briskly, 20 running).
namespace content::bus {

struct AnimationPaths {
    static constexpr const char* kBusDoor = game::JourneyNames::kDoorController;
    static constexpr const char* kPassenger = game::JourneyNames::kPassengerController;
};

void RegisterBusAnimations();

}  // namespace content::bus
