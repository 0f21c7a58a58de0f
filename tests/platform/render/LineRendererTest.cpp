/*
 * Exercises a line's point list from the outside: resizing it, reading and writing at bad indices,
 * and mapping a point into the world. The fixture gives each test a fresh engine holding one
 * object with one line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/storage/LogCapture.h"

namespace platform {
namespace {

using storage_test::LogCapture;

// Members initialise in declaration order, so the engine exists before the object and its line are
// made.
struct LineScene : ::testing::Test {
    Engine engine;
    GameObject* go = GameObject::Create("PathLine");
    LineRenderer* line = go->AddComponent<LineRenderer>();
};

TEST_F(LineScene, CountGrowsWithOriginPointsAndShrinksFromTheEnd) {
    line->SetPositions({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    line->SetPositionCount(5);
    EXPECT_EQ(line->positionCount(), 5);
    EXPECT_EQ(line->GetPosition(2), Vector3(3, 0, 0));
    EXPECT_EQ(line->GetPosition(4), Vector3(0.f));
    line->SetPositionCount(2);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}}));
    line->SetPosition(1, {0, 5, 0});
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 5, 0));
}

TEST_F(LineScene, IndicesOutOfRangeAreLoggedAndLeaveThePointsAlone) {
    line->SetPositions({{1, 1, 1}});
    LogCapture log;
    EXPECT_EQ(line->GetPosition(1), Vector3(0.f));
    EXPECT_EQ(line->GetPosition(-1), Vector3(0.f));
    line->SetPosition(3, {9, 9, 9});
    line->SetPositionCount(-2);
    // Two reads, one write and the negative count make the four errors.
    EXPECT_EQ(log.Errors().size(), 4u);
    EXPECT_EQ(line->positionCount(), 1);
    EXPECT_EQ(line->GetPosition(0), Vector3(1, 1, 1));
}

TEST_F(LineScene, WorldPositionGoesThroughTheTransformUnlessInWorldSpace) {
    go->transform().SetPosition({10, 0, 0});
    go->transform().SetLocalScale({2, 2, 2});
    line->SetPositions({{0, 0, 1}});
    // Scale comes before translation: (0,0,1) doubles to (0,0,2), then moves by 10 on x to
    // (10,0,2).
    EXPECT_EQ(line->WorldPosition(0), Vector3(10, 0, 2));
    line->useWorldSpace = true;
    EXPECT_EQ(line->WorldPosition(0), Vector3(0, 0, 1));
}

}  // namespace
}  // namespace platform
