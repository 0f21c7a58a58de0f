/*
 * Starts one obstacle, once. The first collider whose object bears the bus's name uses up the
 * zone, and the virtual Obstacle() chooses the TrapBase whose isStartUp is set.
 */
#include "bus_journey/TriggerTrap.h"

#include "bus_journey/JourneyNames.h"
#include "bus_journey/TrainSlow.h"
#include "bus_journey/TrapBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

namespace {
constexpr const char* kNoObstacle = "TriggerTrap: no obstacle to start above ";
}

void TriggerTrap::OnStart() {
    if (auto* collider = gameObject()->GetComponent<platform::Collider>()) collider->SetTrigger(true);
}

void TriggerTrap::OnTriggerEnter(platform::Collider* other) {
    if (triggered || !other || other->gameObject()->name() != JourneyNames::kBus) return;
    // Set before the lookup, so a zone without an obstacle warns once and not at every entry.
    triggered = true;
    if (TrapBase* obstacle = Obstacle()) {
        obstacle->isStartUp = true;
    } else {
        platform::Log::Warning(kNoObstacle + gameObject()->name());
    }
}

TrapBase* TriggerTrap::Obstacle() const { return gameObject()->GetComponentInParent<TrapBase>(); }

namespace Trap_TrainSlow {
// Looks at the direct parent only, not further up as the base version may.
TrapBase* TriggerTrap::Obstacle() const {
    platform::Transform* parent = transform().parent();
    return parent ? parent->gameObject()->GetComponent<TrainSlow>() : nullptr;
}
}  // namespace Trap_TrainSlow

}  // namespace game
