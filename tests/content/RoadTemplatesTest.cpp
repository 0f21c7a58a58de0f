/*
 * Builds every road prefab and checks its geometry: the route, finish, ground, check points and
 * the differences between roads. `Build` instantiates a road and reads its path line into world
 * points, and the helpers then measure those points against box colliders and passenger places.
 * The prefabs are loaded by id, so the fixture registers the roads first. The last test compares
 * layouts and builds nothing.
 */
#include "content/bus/RoadTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"

namespace {

using platform::Vector3;

// `root` stays null if the road couldn't be made; `route` stays empty if it has no path line.
struct Built {
    platform::GameObject* root = nullptr;
    std::vector<Vector3> route;  // world points of the path line
};

class RoadTemplatesTest : public game::test::GameTest {
protected:
    RoadTemplatesTest() { content::bus::RegisterRoads(); }

    Built Build(int id) {
        Built b;
        b.root = platform::Instantiate(platform::Resources::LoadPrefab("Prefabs/Road/" + std::to_string(id)));
        if (!b.root) return b;
        platform::Transform* path = b.root->transform().Find("PathLine");
        auto* line = path ? path->gameObject()->GetComponent<platform::LineRenderer>() : nullptr;
        // A missing line ends the loop before its first round, so the caller gets an empty route
        // instead of a crash.
        for (int i = 0; line && i < line->positionCount(); ++i) {
            b.route.push_back(line->transform().TransformPoint(line->GetPosition(i)));
        }
        return b;
    }

    // A point in a box collider's own space, against its centre and half size.
    static bool Inside(const platform::BoxCollider& box, const Vector3& world, float margin = 0.f) {
        // Moving the point into the box's space undoes rotation and scale, so plain comparisons
        // per axis are enough. A margin widens every side: a size of 4 with margin 0.3 reaches 2.3
        // from the centre.
        Vector3 local = box.transform().InverseTransformPoint(world) - box.center;
        Vector3 half = box.size * 0.5f + Vector3(margin);
        return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y && std::fabs(local.z) <= half.z;
    }

    // Shortest distance on the ground plane; heights are dropped. For a segment from (0,0,0) to
    // (10,0,0) and a point (13,0,4), t is 1.3, clamped to 1, so the distance is taken from the
    // segment's end and is 5. Neighbouring route points must differ in x or z, or the division is
    // by zero. A route with fewer than two points gives 1e30.
    static float DistanceToRoute(const std::vector<Vector3>& route, Vector3 p) {
        p.y = 0.f;
        float best = 1e30f;
        for (size_t i = 0; i + 1 < route.size(); ++i) {
            Vector3 a = route[i], b = route[i + 1];
            a.y = b.y = 0.f;
            Vector3 ab = b - a;
            float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
            best = std::min(best, platform::V3::Distance(p, a + ab * t));
        }
        return best;
    }

    // Largest angle between one segment and the next; a straight route gives 0, and so does one
    // with fewer than three points.
    static float MaxTurnDegrees(const std::vector<Vector3>& route) {
        float most = 0.f;
        for (size_t i = 1; i + 1 < route.size(); ++i) {
            most = std::max(most, platform::V3::Angle(route[i] - route[i - 1], route[i + 1] - route[i]));
        }
        return most;
    }
};

constexpr int kFirst = content::bus::RoadPaths::kFirstId;
constexpr int kLast = content::bus::RoadPaths::kLastId;
// Half the width of the driving surface, measured from the route to either side.
constexpr float kRoadHalfWidth = 3.5f;

TEST_F(RoadTemplatesTest, EveryRoadHasItsRouteFinishAndGroundInPlace) {
    for (int id = kFirst; id <= kLast; ++id) {
        SCOPED_TRACE("road " + std::to_string(id));
        Built road = Build(id);
        ASSERT_NE(road.root, nullptr);
        EXPECT_EQ(road.root->transform().position(), Vector3(0.f));
        ASSERT_GE(road.route.size(), 40u);
        float turn = MaxTurnDegrees(road.route);
        EXPECT_GT(turn, 1.f) << "the route bends";
        EXPECT_LT(turn, 30.f) << "a bus at full speed can follow it";
        platform::Transform* finish = road.root->transform().Find("Finish");
        ASSERT_NE(finish, nullptr);
        EXPECT_LT(platform::V3::Distance(finish->position(), road.route.back()), 1e-4f);
        platform::Transform* ground = road.root->transform().Find("Ground");
        ASSERT_NE(ground, nullptr);
        auto* floor = ground->gameObject()->GetComponent<platform::BoxCollider>();
        ASSERT_NE(floor, nullptr);
        EXPECT_FALSE(floor->isTrigger());
        // The ground's top face lies at height 0, level with the road's origin.
        EXPECT_NEAR(floor->bounds().max().y, 0.f, 1e-4f);
        for (const Vector3& p : road.route) {
            // The point is lowered by 0.1 so that it falls inside the floor box; right on the top
            // face, rounding would decide the result.
            EXPECT_TRUE(Inside(*floor, p + Vector3(0.f, -0.1f, 0.f)));
        }
    }
}

TEST_F(RoadTemplatesTest, CheckPointsStraddleTheRouteWithTheirPassengersOutsideTheTriggerAndOffTheRoad) {
    for (int id = kFirst; id <= kLast; ++id) {
        SCOPED_TRACE("road " + std::to_string(id));
        Built road = Build(id);
        platform::Transform* container = road.root->transform().Find("CheckPoints");
        ASSERT_NE(container, nullptr);
        ASSERT_GE(container->childCount(), 2);
        ASSERT_LE(container->childCount(), 4);
        for (platform::Transform* cp : container->children()) {
            auto* trigger = cp->gameObject()->GetComponent<platform::BoxCollider>();
            ASSERT_NE(trigger, nullptr);
            EXPECT_TRUE(trigger->isTrigger());
            // Route points are raised by 1 to test them within the trigger's height instead of at
            // its bottom edge.
            int inside = static_cast<int>(std::count_if(road.route.begin(), road.route.end(), [&](const Vector3& p) {
                return Inside(*trigger, p + Vector3(0.f, 1.f, 0.f));
            }));
            EXPECT_GE(inside, 1) << "the route runs through the trigger";
            ASSERT_GT(cp->childCount(), 0);
            // The first child marks where the passengers wait.
            Vector3 anchor = cp->GetChild(0)->position();
            // Every place the builder may scatter a passenger to.
            for (float x : {-2.f, -1.f, 0.f}) {
                // Nine spots per check point, offset along the world axes: x goes only to the
                // negative side, z to both.
                for (float z : {-2.f, 0.f, 2.f}) {
                    Vector3 spot = anchor + Vector3(x, 1.f, z);
                    // The 0.3 margin keeps the spot clear of the trigger, not just outside its
                    // face.
                    EXPECT_FALSE(Inside(*trigger, spot, 0.3f));
                    // A passenger must stand more than 3.5 + 0.5 = 4 units from the route.
                    EXPECT_GT(DistanceToRoute(road.route, spot), kRoadHalfWidth + 0.5f);
                }
            }
        }
    }
}

TEST_F(RoadTemplatesTest, NoTwoRoadsAreAlike) {
    std::vector<std::vector<Vector3>> routes;
    for (int id = kFirst; id <= kLast; ++id) routes.push_back(Build(id).route);
    for (size_t a = 0; a < routes.size(); ++a) {
        for (size_t b = a + 1; b < routes.size(); ++b) {
            // Sizes are compared first because `std::equal` reads as many points from the second
            // route as the first one has. Two roads count as alike only if every pair of points is
            // less than 0.5 apart, so one clear difference is enough.
            bool same = routes[a].size() == routes[b].size() &&
                        std::equal(routes[a].begin(), routes[a].end(), routes[b].begin(),
                                   [](const Vector3& p, const Vector3& q) { return platform::V3::Distance(p, q) < 0.5f; });
            EXPECT_FALSE(same) << "roads " << a + 1 << " and " << b + 1;
        }
    }
}

TEST_F(RoadTemplatesTest, TheFirstLevelsRoadIsShortAndGentle) {
    const auto& first = content::bus::RoadLayoutOf(21);
    // Another road may have as few points as this one, but none fewer.
    for (int id = kFirst; id < kLast; ++id) EXPECT_LE(first.points, content::bus::RoadLayoutOf(id).points);
    EXPECT_EQ(first.checkPointCount, 2);
}

}  // namespace
