/*
 * Looks the wings up once at start, then adds a small turn on each physics step; without wings the
 * steps do nothing.
 */
#include "bus_journey/WindMill.h"

#include "bus_journey/JourneyState.h"
#include "platform/core/Log.h"

namespace game {

void WindMill::OnStart() {
    platform::Transform* body = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    if (body && body->childCount() > 1) {
        wings = body->GetChild(1)->gameObject();
    } else {
        platform::Log::Warning("WindMill: no wings at child 1 of child 0");
    }
}

void WindMill::OnFixedStep() {
    platform::GameObject* w = wings.get();
    if (JourneyState::isHalted || !w) return;
    // Multiplied on the right, the turn is about the wings' own y axis.
    w->transform().SetLocalRotation(w->transform().localRotation() * platform::Euler(0.f, Tuning::kDegreesPerStep, 0.f));
}

}  // namespace game
