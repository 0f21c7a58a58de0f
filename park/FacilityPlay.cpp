#include "park/FacilityPlay.h"

#include "foundation/EventManager.h"
#include "foundation/GAMEManager.h"
#include "platform/core/Log.h"

namespace game {

void FacilityPlay::OnCreate() {
    // The listener goes in before the count, whose fourteenth step posts the start.
    if (EventManager* bus = EventManager::Instance()) {
        bus->AddGameEventListener(GameEventType::OnGameStart, GameEventHandler(this, &FacilityPlay::OnGameStart));
    }
    if (GAMEManager* registry = GAMEManager::Instance()) {
        registry->FacilityCount(registry->FacilityCount() + 1);
    } else {
        platform::Log::Error("FacilityPlay: no registry to count in");
    }
}

void FacilityPlay::OnDestroy() {
    if (EventManager* bus = EventManager::Existing()) {
        bus->RemoveGameEvent(GameEventType::OnGameStart, GameEventHandler(this, &FacilityPlay::OnGameStart));
    }
}

void FacilityPlay::InitFacility() { initialized = true; }

void FacilityPlay::OnGameStart(GameEventType, platform::Component*, const std::any&) { InitFacility(); }

}  // namespace game
