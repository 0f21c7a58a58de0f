#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/navigation/NavMeshAgent.h"

using namespace platform;

namespace {

TEST(NavMeshAgentTest, WalksToItsDestinationAndStopsShort) {
    Engine engine;
    auto* agent = GameObject::Create("visitor")->AddComponent<NavMeshAgent>();
    agent->speed = 2.f;
    ASSERT_TRUE(agent->SetDestination({0, 0, 10}));
    EXPECT_NEAR(agent->remainingDistance(), 10.f, 1e-4f);
    engine.RunFor(2.f);
    EXPECT_NEAR(agent->transform().position().z, 4.f, 0.1f);
    engine.RunFor(10.f);
    EXPECT_NEAR(agent->remainingDistance(), agent->stoppingDistance, 1e-3f);
    EXPECT_NEAR(V3::Angle(agent->transform().forward(), Vec3::forward), 0.f, 1e-2f);
}

TEST(NavMeshAgentTest, ADisabledAgentTakesNoDestination) {
    Engine engine;
    auto* agent = GameObject::Create("visitor")->AddComponent<NavMeshAgent>();
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    engine.RunFor(1.f);
    EXPECT_EQ(agent->transform().position(), Vec3::zero);
}

}  // namespace
