/*
 * Checks the obstacles of roads 1 to 21, first as planned and then as built. The planning test
 * derives each road's route and obstacle places from its layout and measures clearances along that
 * route. The building test instantiates each road's prefab and looks through its colliders and
 * trigger zones, which relies on the fixture having registered the animations and roads.
 */
#include "content/bus/RoadObstacles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus_journey/AssignTrapType.h"
#include "bus_journey/TrapBase.h"
#include "bus_journey/TriggerTrap.h"
#include "content/bus/BusAnimations.h"
#include "content/bus/RoadTemplates.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider.h"

namespace {

using content::bus::ObstacleRules;

class RoadObstaclesTest : public game::test::GameTest {
protected:
    RoadObstaclesTest() {
        content::bus::RegisterBusAnimations();
        content::bus::RegisterRoads();
    }
};

// Length of the route between two of its points, not the straight distance. The order doesn't
// matter: 7 and 4 are swapped, and segments 4-5, 5-6 and 6-7 are added. Equal indices give 0.
float Along(const std::vector<platform::Vector3>& route, int a, int b) {
    if (a > b) std::swap(a, b);
    float d = 0.f;
    for (int i = a; i < b; ++i) d += platform::V3::Distance(route[static_cast<size_t>(i)], route[static_cast<size_t>(i + 1)]);
    return d;
}

TEST_F(RoadObstaclesTest, EveryRoadHasObstaclesAndNoneStandsNearACheckPointOrTheStart) {
    // Collected over all roads, since no single road has to show all 12 kinds.
    std::set<content::bus::ObstacleKind> kinds;
    for (int id = 1; id <= 21; ++id) {
        SCOPED_TRACE(id);
        const auto& layout = content::bus::RoadLayoutOf(id);
        auto route = content::bus::RoadRoute(layout);
        auto places = content::bus::ObstaclePlaces(id, layout, route);
        ASSERT_FALSE(places.empty());
        for (const auto& place : places) {
            kinds.insert(place.kind);
            EXPECT_GE(Along(route, 0, place.index), ObstacleRules::kStartClearance);
            for (int stop : content::bus::CheckPointIndices(layout, route)) {
                EXPECT_GE(Along(route, stop, place.index), ObstacleRules::kCheckPointClearance);
            }
        }
    }
    EXPECT_EQ(kinds.size(), 12u) << "every kind is met on some road";
}

TEST_F(RoadObstaclesTest, EverythingTaggedTrapHasAKindAboveItAndEveryZoneAnObstacle) {
    for (int id = 1; id <= 21; ++id) {
        SCOPED_TRACE(id);
        platform::GameObject* road = platform::Instantiate(platform::Resources::LoadPrefab("Prefabs/Road/" + std::to_string(id)));
        ASSERT_NE(road, nullptr);
        // Guards against a pass with nothing checked, as when a road has no collider tagged
        // "Trap".
        int traps = 0;
        for (platform::Collider* c : road->GetComponentsInChildren<platform::Collider>(true)) {
            platform::GameObject* go = c->gameObject();
            if (!go->CompareTag("Trap")) continue;
            ++traps;
            EXPECT_NE(game::AssignTrapType::Of(*go), nullptr) << go->name();
            EXPECT_NE(go->transform().parent(), nullptr) << go->name();
        }
        EXPECT_GT(traps, 0);
        for (game::TriggerTrap* zone : road->GetComponentsInChildren<game::TriggerTrap>(true)) {
            platform::Transform* parent = zone->transform().parent();
            // The obstacle may sit on an ancestor of the zone or directly on its parent.
            bool found = zone->gameObject()->GetComponentInParent<game::TrapBase>() ||
                         (parent && parent->gameObject()->GetComponent<game::TrapBase>());
            EXPECT_TRUE(found) << zone->gameObject()->name();
        }
        // Each road is removed and a frame run before the next is built, so they don't pile up.
        platform::Destroy(road);
        Step();
    }
}

}  // namespace
