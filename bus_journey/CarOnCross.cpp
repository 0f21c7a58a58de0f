/*
 * Drives a car to targetPos and puts it back at resetPos, both worked out once from its placed
 * position.
 */
#include "bus_journey/CarOnCross.h"

#include "bus_journey/JourneyState.h"
#include "platform/core/Time.h"

namespace game {

void CarOnCross::OnStart() {
    gameObject()->SetTag("Trap");
    platform::Vector3 p = transform().position();
    platform::Vector3 run(crossRange, 0.f, 0.f);
    // A negative y component in the rotation picks the run toward minus x.
    bool towardMinus = transform().localRotation().y < 0.f;
    targetPos = towardMinus ? p - run : p + run;
    resetPos = towardMinus ? p + run : p - run;
}

void CarOnCross::OnFixedStep() {
    if (JourneyState::isHalted) return;
    if (MoveTargetPos(&transform(), targetPos, Tuning::kSpeed)) transform().SetPosition(resetPos);
}

}  // namespace game
