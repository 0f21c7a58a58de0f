/*
 * Holds the single shared halt flag, cleared at program start.
 */
#include "bus_journey/JourneyState.h"

namespace game {

bool JourneyState::isHalted = false;

}  // namespace game
