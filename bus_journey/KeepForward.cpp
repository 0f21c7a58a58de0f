/*
 * Turns the object along its displacement since the last turn.
 */
#include "bus_journey/KeepForward.h"

namespace game {

void KeepForward::OnStart() { lastPosition = transform().position(); }

void KeepForward::OnFrame() {
    platform::Vector3 at = transform().position();
    platform::Vector3 d = at - lastPosition;
    float travel = platform::V3::Magnitude(d);
    // lastPosition stays, so straight 0.04 steps add up and turn it on the third; zero never
    // reaches the division.
    if (travel <= Tuning::kMinTravel) return;
    transform().SetForward(d / travel);
    lastPosition = at;
}

}  // namespace game
