#include "park/ParkLinks.h"

#include "bus_journey/JourneyLinks.h"
#include "foundation/GAMEManager.h"
#include "park/Park.h"

namespace game {

Park* ParkLinks::Park() {
    GAMEManager* registry = JourneyLinks::Registry();
    return registry ? registry->Park() : nullptr;
}

Player* ParkLinks::Player() {
    GAMEManager* registry = JourneyLinks::Registry();
    return registry ? registry->Player() : nullptr;
}

CameraCanival* ParkLinks::ParkCamera() {
    GAMEManager* registry = JourneyLinks::Registry();
    return registry ? registry->CameraPark() : nullptr;
}

Joker* ParkLinks::Joker() {
    game::Park* park = Park();
    return park ? park->joker.get() : nullptr;
}

}  // namespace game
