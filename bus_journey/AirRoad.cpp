/*
 * Moves each live entry of peoples toward one shared end with StepFrame and puts it back at
 * startLocal when StepFrame returns false, so the lane repeats until JourneyState::isHalted pauses
 * it.
 */
#include "bus_journey/AirRoad.h"

#include "bus_journey/JourneyState.h"
#include "platform/core/Time.h"

namespace game {

void AirRoad::OnStart() {
    if (platform::GameObject* start = StartPos.get()) startLocal = start->transform().localPosition();
    endLocal = EndLocal();
}

void AirRoad::OnFrame() {
    if (JourneyState::isHalted) return;
    for (const auto& handle : peoples) {
        platform::GameObject* member = handle.get();
        if (!member) continue;
        platform::Transform& t = member->transform();
        if (!StepFrame(t, endLocal, Tuning::kSpeed)) t.SetLocalPosition(startLocal);
    }
}

}  // namespace game
