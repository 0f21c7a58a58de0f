#include "bus_journey/JourneyLinks.h"

#include "foundation/GAMEManager.h"
#include "foundation/MainScene.h"
#include "foundation/ObjectPoolManager.h"
#include "hud/BusGroup.h"
#include "hud/PlayGroup.h"
#include "hud/WinUIGroup.h"

namespace game {

GAMEManager* JourneyLinks::Registry() {
    static platform::Handle<GAMEManager> cached;
    if (!cached.Valid()) cached = GAMEManager::Existing();
    return cached.Valid() ? cached.get() : nullptr;
}

BusGroup* JourneyLinks::Hud() {
    GAMEManager* registry = Registry();
    MainScene* root = registry ? registry->UI() : nullptr;
    return root ? dynamic_cast<BusGroup*>(root->busGroup.get()) : nullptr;
}

PlayGroup* JourneyLinks::ParkHud() {
    GAMEManager* registry = Registry();
    MainScene* root = registry ? registry->UI() : nullptr;
    return root ? dynamic_cast<PlayGroup*>(root->playGroup.get()) : nullptr;
}

WinUIGroup* JourneyLinks::EndPanels() {
    GAMEManager* registry = Registry();
    MainScene* root = registry ? registry->UI() : nullptr;
    return root ? dynamic_cast<WinUIGroup*>(root->winUIGroup.get()) : nullptr;
}

ObjectPoolManager* JourneyLinks::Pools() {
    GAMEManager* registry = Registry();
    return registry ? registry->ObjectPoolManager() : nullptr;
}

}  // namespace game
