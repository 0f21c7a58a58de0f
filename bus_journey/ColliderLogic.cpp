#include "bus_journey/ColliderLogic.h"

#include "bus_journey/JourneyLinks.h"
#include "foundation/ObjectPoolManager.h"

namespace game {

void ColliderLogic::OnDestroy() { ReturnPassengers(); }

void ColliderLogic::ReturnPassengers() {
    ObjectPoolManager* pools = JourneyLinks::Pools();
    for (const auto& entry : peoples) {
        PeopleControl* passenger = entry.get();
        if (!passenger || passenger->gameObject()->IsDestroyed()) continue;
        passenger->gameObject()->SetActive(false);
        if (!pools) continue;
        auto* pool = pools->FindPool<platform::Transform>(Constants::kPoolName);
        // A passenger already given back (a thrown one) is not queued twice.
        if (pool && !pool->Contains(&passenger->transform())) {
            pools->ReturnToParent<platform::Transform>(Constants::kPoolName, &passenger->transform());
        }
    }
    peoples.clear();
}

}  // namespace game
