/*
 * Turns by a fixed angle per physics step, so its rate follows the step length.
 */
#include "bus_journey/CraneCrawler.h"

#include "bus_journey/JourneyState.h"

namespace game {

void CraneCrawler::OnFixedStep() {
    if (JourneyState::isHalted) return;
    transform().SetLocalRotation(transform().localRotation() * platform::Euler(0.f, Tuning::kDegreesPerStep, 0.f));
}

}  // namespace game
