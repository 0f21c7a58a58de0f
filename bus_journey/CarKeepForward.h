#pragma once
// The traffic's copy of KeepForward: a car faces the way it drives.
#include "bus_journey/KeepForward.h"

namespace game {

class CarKeepForward : public KeepForward {};

}  // namespace game
