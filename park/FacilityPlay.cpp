#include "park/FacilityPlay.h"

#include "foundation/GAMEManager.h"
#include "platform/core/Log.h"

namespace game {

void FacilityPlay::OnCreate() {
    // The listener goes in before the count, whose fourteenth step posts the start.
    gameStart_.Listen(GameEventType::OnGameStart, this, &FacilityPlay::OnGameStart);
    if (GAMEManager* registry = GAMEManager::Instance()) {
        registry->FacilityCount(registry->FacilityCount() + 1);
    } else {
        platform::Log::Error("FacilityPlay: no registry to count in");
    }
}

void FacilityPlay::InitFacility() { initialized = true; }

void FacilityPlay::OnGameStart(GameEventType, platform::Component*, const std::any&) { InitFacility(); }

}  // namespace game
