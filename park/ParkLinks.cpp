#include "park/ParkLinks.h"

#include "foundation/RegistryLinks.h"

namespace game {

BusGroup* ParkLinks::Hud() { return RegistryLinks::Panel(&MainScene::busGroup); }
PlayGroup* ParkLinks::ParkHud() { return RegistryLinks::Panel(&MainScene::playGroup); }
BusManager* ParkLinks::Builder() { return RegistryLinks::Entry<BusManager>(&GAMEManager::BusManager); }
game::Player* ParkLinks::Player() { return RegistryLinks::Entry<game::Player>(&GAMEManager::Player); }

}  // namespace game
