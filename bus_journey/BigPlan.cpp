/*
 * Flies the plane by StepFrame once isStartUp is set, and enables the Animator found under this
 * object when StepFrame returns false.
 */
#include "bus_journey/BigPlan.h"

#include "platform/animation/Animator.h"
#include "bus_journey/JourneyState.h"
#include "platform/core/Time.h"

namespace game {

void BigPlan::OnFrame() {
    platform::GameObject* plane = plan.get();
    if (JourneyState::isHalted || !isStartUp || !plane) return;
    if (StepFrame(plane->transform(), EndLocal(), Tuning::kSpeed)) return;
    if (auto* animator = gameObject()->GetComponentInChildren<platform::Animator>()) animator->SetEnabled(true);
}

}  // namespace game
