#pragma once
// The kind of an obstacle: what the bus does when it runs into it.
#include <cstdint>

namespace game {

enum class TrapType : uint8_t {
    Default = 0,            // nothing beyond slowing down
    BigAnimalTrap = 1,      // light hit; the herd hides the bull later
    SmallAnimalTrap = 2,    // light hit
    PeoPleTrap = 3,         // light hit; the pedestrian is knocked down
    BuildingWreckTrap = 4,  // light hit; the piece is knocked loose
    IndestructibleTrap = 5, // crash
    DisappearTrap = 6,      // crash; the object goes with the replacement
};

}  // namespace game
