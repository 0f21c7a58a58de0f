// Where the roads put their check points: in route order, apart from each
// other, and well before the finish, so that no passenger is still running
// for the bus when it arrives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/bus/RoadTemplates.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/LineRenderer.h"

namespace {

using platform::Vector3;

struct StopRules {
    static constexpr float kOnRoute = 0.01f;
    // A trigger's length along the road plus a bus: a bus is never inside two at once.
    static constexpr float kMinSpacing = 15.f;
};

class CheckPointPlacesTest : public game::test::GameTest {
protected:
    CheckPointPlacesTest() { content::bus::RegisterRoads(); }

    // Route length from point index to the finish.
    static float ToFinish(const std::vector<Vector3>& route, size_t index) {
        float d = 0.f;
        for (size_t i = index; i + 1 < route.size(); ++i) d += platform::V3::Distance(route[i], route[i + 1]);
        return d;
    }
    static size_t RouteIndexOf(const std::vector<Vector3>& route, const Vector3& at) {
        for (size_t i = 0; i < route.size(); ++i) {
            if (platform::V3::Distance(route[i], at) < StopRules::kOnRoute) return i;
        }
        return route.size();
    }
};

TEST_F(CheckPointPlacesTest, EveryStopIsWellBeforeTheFinishInRouteOrderAndApart) {
    for (int id = content::bus::RoadPaths::kFirstId; id <= content::bus::RoadPaths::kLastId; ++id) {
        SCOPED_TRACE("road " + std::to_string(id));
        platform::GameObject* road = platform::Instantiate(platform::Resources::LoadPrefab("Prefabs/Road/" + std::to_string(id)));
        auto* line = road->transform().Find("PathLine")->gameObject()->GetComponent<platform::LineRenderer>();
        std::vector<Vector3> route;
        for (int i = 0; i < line->positionCount(); ++i) route.push_back(line->transform().TransformPoint(line->GetPosition(i)));
        platform::Transform* stops = road->transform().Find("CheckPoints");
        ASSERT_GE(stops->childCount(), 2);
        float previous = 1e30f;
        for (int s = 0; s < stops->childCount(); ++s) {
            size_t index = RouteIndexOf(route, stops->GetChild(s)->position());
            ASSERT_LT(index, route.size()) << "stop " << s << " stands on a route point";
            float toFinish = ToFinish(route, index);
            EXPECT_GE(toFinish, content::bus::RoadRules::kFinishClearance) << "stop " << s;
            EXPECT_GE(previous - toFinish, StopRules::kMinSpacing) << "stop " << s;
            previous = toFinish;
        }
        platform::DestroyImmediate(road);
    }
}

TEST_F(CheckPointPlacesTest, TheLastStopIndexKeepsTheClearanceAndNoMore) {
    std::vector<Vector3> route;
    for (int i = 0; i < 40; ++i) route.emplace_back(0.f, 0.f, 4.f * static_cast<float>(i));
    int last = content::bus::LastStopIndex(route);
    EXPECT_GE(ToFinish(route, static_cast<size_t>(last)), content::bus::RoadRules::kFinishClearance);
    EXPECT_LT(ToFinish(route, static_cast<size_t>(last + 1)), content::bus::RoadRules::kFinishClearance);
    EXPECT_EQ(content::bus::LastStopIndex({Vector3(0.f)}), 0);
}

}  // namespace
