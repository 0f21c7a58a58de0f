/*
 * Checks how agents plan and walk, both on an area built from box colliders and with no area at
 * all. The fixture lays out a ground, a wall and a surface but builds nothing itself; the area
 * comes from the first agent or from an explicit BuildNavMesh. Tests then set a destination, step
 * the engine and compare positions and remaining distance. The area is reached through
 * Navigation::current(), which tests share with the agents and which goes away with its surface.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"

using namespace platform;

namespace {

// A 40 x 40 ground with a wall across the middle that leaves a gap at x > 8.
class NavAreaTest : public ::testing::Test {
protected:
    // The floor's top lies at y 0: its centre is at -0.5 and it is 1 high. The wall is 28 wide
    // around x -6, so it runs from -20, the ground's edge, to 8.
    void SetUp() override {
        ground = GameObject::Create("Ground");
        auto* floor = ground->AddComponent<BoxCollider>();
        floor->size = {40.f, 1.f, 40.f};
        floor->center = {0.f, -0.5f, 0.f};
        wall = AddBox("Wall", {-6.f, 1.f, 0.f}, {28.f, 2.f, 1.f});
        surface = ground->AddComponent<NavMeshSurface>();
    }

    // Makes the box a child of the ground, where the surface collects its boxes. The ground stays
    // at the origin, so local positions are also world positions.
    GameObject* AddBox(const char* name, const Vector3& at, const Vector3& size) {
        auto* go = GameObject::Create(name);
        go->transform().SetParent(&ground->transform(), false);
        go->transform().SetLocalPosition(at);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }

    // The position is set before the component is added, because enabling the agent puts it on the
    // ground near where it then stands.
    NavMeshAgent* Agent(const Vector3& at) {
        auto* go = GameObject::Create("visitor");
        go->transform().SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }

    Engine engine;
    GameObject* ground = nullptr;
    GameObject* wall = nullptr;
    NavMeshSurface* surface = nullptr;
};

TEST_F(NavAreaTest, AnAgentAsksFirstSoTheSurfaceBuildsFromTheBoxesUnderIt) {
    // Creating the agent is what builds the area; nothing before this line asks for it. The agent
    // starts 3 above the floor to show that it is brought down.
    NavMeshAgent* agent = Agent({0.f, 3.f, -10.f});
    ASSERT_TRUE(surface->built());
    ASSERT_NE(Navigation::current(), nullptr);
    EXPECT_NEAR(agent->transform().position().y, 0.f, 0.15f) << "enabling put it on the ground";
    Vector3 hit(0.f);
    // The search reaches 0.3 from the wall's middle line, less than half its thickness of 0.5, so
    // it can't find the ground on either side.
    EXPECT_FALSE(Navigation::current()->SamplePosition({-6.f, 0.f, 0.f}, 0.3f, &hit)) << "nothing walkable under the wall";
    EXPECT_TRUE(Navigation::current()->SamplePosition({-6.f, 0.f, 5.f}, 0.5f, &hit));
}

TEST_F(NavAreaTest, APathGoesAroundTheWallAndItsLengthIsWalkedToExactlyZero) {
    NavMeshAgent* agent = Agent({-10.f, 0.f, -10.f});
    ASSERT_TRUE(agent->SetDestination({-10.f, 0.f, 10.f}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    float planned = agent->remainingDistance();
    // Each leg to the wall's end at x 8 is about 20.6 long (18 across, 10 along), so the way round
    // is at least 41.
    EXPECT_GT(planned, 40.f) << "the way round the wall's end, not the 20 straight through";
    agent->speed = 10.f;
    float walked = 0.f;
    Vector3 last = agent->transform().position();
    // At speed 10, 400 frames cover up to about 66 units, enough for the path; the limit only
    // stops a walk that never arrives.
    for (int i = 0; i < 400 && agent->remainingDistance() > 0.f; ++i) {
        engine.Frame(1.f / 60.f);
        walked += V3::Distance(last, agent->transform().position());
        last = agent->transform().position();
        // Within 0.8 of the wall's middle line the agent has to be past its end at x 8.
        ASSERT_TRUE(std::abs(last.z) > 0.8f || last.x > 8.2f) << "walked through the wall at x " << last.x;
    }
    // Exactly 0, not just close: the loop above runs on while anything remains.
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    EXPECT_NEAR(walked, planned, 0.05f);
    EXPECT_NEAR(V3::Distance(agent->transform().position(), {-10.f, 0.f, 10.f}), 0.f, 0.2f);
}

TEST_F(NavAreaTest, AnUnreachableTargetGivesAPartialPathToTheNearestReachablePoint) {
    // Spans x 8 to 20, from the wall's end to the ground's edge. It has to be there before the
    // build below, or the area would still have the gap.
    AddBox("Gap", {14.f, 1.f, 0.f}, {12.f, 2.f, 1.f});  // closes the gap
    surface->BuildNavMesh();
    NavMeshAgent* agent = Agent({0.f, 0.f, -10.f});
    // The call succeeds although the target is cut off. destination() then gives the point the
    // path really ends at, not the z of 3 that was asked for.
    ASSERT_TRUE(agent->SetDestination({14.f, 0.f, 3.f}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
    EXPECT_LT(agent->destination().z, 0.f) << "the end stays on the near side";
}

// Every level loads the same park again: a build of boxes already built comes
// from the last build's data, and any change to the boxes builds afresh.
TEST_F(NavAreaTest, ARebuildOfTheSameBoxesGivesTheSameAreaAndAChangedOneANewArea) {
    ASSERT_TRUE(surface->BuildNavMesh());
    const std::vector<Vector3> first = Navigation::current()->Triangles();
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_EQ(Navigation::current()->Triangles(), first);
    Vector3 hit(0.f);
    // Moving the wall changes the boxes, so the old triangles may not be used again. The place
    // where it stood becomes walkable.
    wall->transform().SetLocalPosition({-6.f, 1.f, 10.f});
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_NE(Navigation::current()->Triangles(), first);
    EXPECT_TRUE(Navigation::current()->SamplePosition({-6.f, 0.f, 0.f}, 0.3f, &hit)) << "the wall has gone from there";
    // The wall is back, so only the agent radius differs from the first build. The settings must
    // therefore count along with the boxes when deciding whether earlier data fits.
    wall->transform().SetLocalPosition({-6.f, 1.f, 0.f});
    surface->settings.agentRadius = 0.6f;
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_NE(Navigation::current()->Triangles(), first) << "other settings, another area";
    // With the default radius restored, boxes and settings are those of the first build again, and
    // so are the triangles.
    surface->settings.agentRadius = NavMeshBuildSettings{}.agentRadius;
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_EQ(Navigation::current()->Triangles(), first);
    EXPECT_FALSE(Navigation::current()->SamplePosition({-6.f, 0.f, 0.f}, 0.3f, &hit));
}

TEST_F(NavAreaTest, StoppedKeepsThePathAndNeitherMovesNorTurnsAndDestinationsLeaveItStopped) {
    NavMeshAgent* agent = Agent({0.f, 0.f, -10.f});
    ASSERT_TRUE(agent->SetDestination({10.f, 0.f, -10.f}));
    agent->isStopped = true;
    Vector3 at = agent->transform().position();
    Quaternion facing = agent->transform().rotation();
    float remaining = agent->remainingDistance();
    engine.RunFor(1.f);
    EXPECT_EQ(agent->transform().position(), at);
    EXPECT_EQ(agent->transform().rotation(), facing);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->remainingDistance(), remaining);
    // A new destination is accepted and planned while stopped, but it doesn't start the agent;
    // only clearing isStopped does.
    ASSERT_TRUE(agent->SetDestination({-10.f, 0.f, -10.f}));
    EXPECT_TRUE(agent->isStopped);
    agent->isStopped = false;
    engine.RunFor(0.5f);
    EXPECT_LT(agent->transform().position().x, at.x) << "resumed on the new path";
    // A dot product above 0.9 means facing within about 26 degrees of left, so the turn need not
    // be complete after half a second.
    EXPECT_GT(V3::Dot(agent->transform().forward(), Vec3::left), 0.9f) << "and turned to walk it";
}

TEST_F(NavAreaTest, SpeedCanChangeWhileWalking) {
    NavMeshAgent* agent = Agent({-15.f, 0.f, -10.f});
    ASSERT_TRUE(agent->SetDestination({15.f, 0.f, -10.f}));
    agent->speed = 2.f;
    engine.RunFor(1.f);
    // Adding 15 turns the position into the distance from the start; the second measure also takes
    // off the first second's part. The results of 2 and 6 leave almost no room for a slow start
    // after a change of speed.
    float slow = agent->transform().position().x + 15.f;
    agent->speed = 6.f;
    engine.RunFor(1.f);
    float fast = agent->transform().position().x + 15.f - slow;
    EXPECT_NEAR(slow, 2.f, 0.1f);
    EXPECT_NEAR(fast, 6.f, 0.1f);
}

TEST_F(NavAreaTest, DestroyingTheSurfaceTakesTheAreaAway) {
    // The agent is needed only to get the area built.
    Agent({0.f, 0.f, -10.f});
    ASSERT_NE(Navigation::current(), nullptr);
    DestroyImmediate(ground);
    EXPECT_EQ(Navigation::current(), nullptr);
}

TEST(NavMeshAgentTest, WithoutAnAreaItWalksStraightAndArrivesAtExactlyZero) {
    Engine engine;
    auto* agent = GameObject::Create("visitor")->AddComponent<NavMeshAgent>();
    agent->speed = 2.f;
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    // With no area the distance is the straight line to the target.
    EXPECT_NEAR(agent->remainingDistance(), 10.f, 1e-4f);
    engine.RunFor(2.f);
    EXPECT_NEAR(agent->transform().position().z, 4.f, 0.1f);
    // Ten more seconds at speed 2 would cover 20, far more than the 6 left, so the agent has to
    // stop on the target and not run past it.
    engine.RunFor(10.f);
    EXPECT_EQ(agent->remainingDistance(), 0.f) << "a visitor testing arrival at 0.1 must get there";
    EXPECT_NEAR(V3::Angle(agent->transform().forward(), Vec3::forward), 0.f, 1e-2f);
}

TEST(NavMeshAgentTest, ADisabledAgentTakesNoDestinationAndDisablingDropsThePath) {
    Engine engine;
    auto* agent = GameObject::Create("visitor")->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    // Disabling drops the path at once, without a frame in between. The refused destination after
    // it must leave no path either, so a second of running moves nothing.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    engine.RunFor(1.f);
    EXPECT_EQ(agent->transform().position(), Vec3::zero);
}

}  // namespace
