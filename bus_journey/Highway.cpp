/*
 * Gathers the children of Vehicle tagged Trap, shows one drawn look on each, then moves them in
 * local space toward endLocal. A car that arrives is put back at startLocal. If a needed child is
 * missing, the list stays empty and the steps move nothing.
 */
#include "bus_journey/Highway.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "bus_journey/JourneyState.h"
#include "platform/core/Time.h"

namespace game {

namespace {
constexpr const char* kNoPart = "Highway: missing child ";
}

void Highway::OnStart() {
    platform::Transform* vehicle = transform().Find("Vehicle");
    platform::Transform* start = transform().Find("StartPos");
    platform::Transform* end = transform().Find("EndPos");
    if (!vehicle || !start || !end) {
        platform::Log::Warning(std::string(kNoPart) + (!vehicle ? "Vehicle" : !start ? "StartPos" : "EndPos"));
        return;
    }
    startLocal = start->localPosition();
    endLocal = end->localPosition();
    int looks = 0;
    if (vehicle->childCount() > 0 && vehicle->GetChild(0)->childCount() > 0) {
        // The count comes from the first car's body and serves for all, so the bodies need equal
        // child counts; otherwise a draw could match no child.
        looks = vehicle->GetChild(0)->GetChild(0)->childCount();
    }
    for (platform::Transform* car : vehicle->children()) {
        if (!car->gameObject()->CompareTag("Trap")) continue;
        if (car->childCount() > 0 && looks > 0) {
            platform::Transform* body = car->GetChild(0);
            int k = platform::Random::Range(0, looks);
            for (int i = 0; i < body->childCount(); ++i) body->GetChild(i)->gameObject()->SetActive(i == k);
        }
        cars.emplace_back(car->gameObject());
    }
}

void Highway::OnFixedStep() {
    if (JourneyState::isHalted) return;
    for (const auto& handle : cars) {
        platform::GameObject* car = handle.get();
        // False means arrived. Cars begin where the scene placed them and wrap one at a time,
        // which keeps them spread out.
        if (car && !MoveTargetlocalPos(&car->transform(), endLocal, Tuning::kSpeed)) {
            car->transform().SetLocalPosition(startLocal);
        }
    }
}

}  // namespace game
