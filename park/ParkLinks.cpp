/*
 * Looks every link up through the registry on each call and caches nothing, so a caller should ask
 * again rather than keep the pointer. The performer is read off the park, and is null when there
 * is no park.
 */
#include "park/ParkLinks.h"

#include "foundation/RegistryLinks.h"
#include "park/Park.h"

namespace game {

BusGroup* ParkLinks::Hud() { return RegistryLinks::Panel(&MainScene::busGroup); }
PlayGroup* ParkLinks::ParkHud() { return RegistryLinks::Panel(&MainScene::playGroup); }
BusManager* ParkLinks::Builder() { return RegistryLinks::Entry<BusManager>(&GAMEManager::BusManager); }
game::Player* ParkLinks::Player() { return RegistryLinks::Entry<game::Player>(&GAMEManager::Player); }
game::Park* ParkLinks::Park() { return RegistryLinks::Entry<game::Park>(&GAMEManager::Park); }
CameraCanival* ParkLinks::ParkCamera() { return RegistryLinks::Entry<CameraCanival>(&GAMEManager::CameraPark); }

game::Joker* ParkLinks::Joker() {
    game::Park* park = Park();
    return park ? park->joker.get() : nullptr;
}

}  // namespace game
