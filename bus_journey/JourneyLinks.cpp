/*
 * Forwards each lookup to RegistryLinks, naming only the member wanted; nothing is stored here, so
 * every call asks again.
 */
#include "bus_journey/JourneyLinks.h"

#include "foundation/RegistryLinks.h"

namespace game {

GAMEManager* JourneyLinks::Registry() { return RegistryLinks::Registry(); }
BusGroup* JourneyLinks::Hud() { return RegistryLinks::Panel(&MainScene::busGroup); }
PlayGroup* JourneyLinks::ParkHud() { return RegistryLinks::Panel(&MainScene::playGroup); }
WinUIGroup* JourneyLinks::EndPanels() { return RegistryLinks::Panel(&MainScene::winUIGroup); }
ObjectPoolManager* JourneyLinks::Pools() { return RegistryLinks::Entry<ObjectPoolManager>(&GAMEManager::ObjectPoolManager); }
BusManager* JourneyLinks::Builder() { return RegistryLinks::Entry<BusManager>(&GAMEManager::BusManager); }
// In the body, plain Park would name this method, so the template argument needs game:: to reach
// the class; Player likewise.
game::Park* JourneyLinks::Park() { return RegistryLinks::Entry<game::Park>(&GAMEManager::Park); }
game::Player* JourneyLinks::Player() { return RegistryLinks::Entry<game::Player>(&GAMEManager::Player); }

}  // namespace game
