/*
 * Drives one Camera_Bus and one target object through jumps and frames, and compares the camera's
 * place and facing with values worked out by hand. The target starts at (5, 0, 20) and the default
 * offset is (0, 3, -10), so the goal that several tests come back to is (5, 3, 10).
 * JourneyState::isHalted is static and outlives a test, so the fixture clears it both before and
 * after each one.
 */
#include <gtest/gtest.h>

#include "bus_journey/Camera_Bus.h"
#include "bus_journey/JourneyState.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"

namespace game {
namespace {

using platform::Vector3;

constexpr float kEps = 1e-3f;

class CameraBusTest : public test::GameTest {
protected:
    CameraBusTest() {
        JourneyState::isHalted = false;
        camera = platform::GameObject::Create("Main Camera")->AddComponent<Camera_Bus>();
        target = platform::GameObject::Create("currentBus");
        target->transform().SetPosition({5.f, 0.f, 20.f});
    }
    ~CameraBusTest() override { JourneyState::isHalted = false; }

    float Distance(const Vector3& a, const Vector3& b) const { return platform::V3::Distance(a, b); }
    bool LooksAt(const Vector3& p) const {
        // The facing is right when forward equals the unit vector from the camera to the point;
        // both have length one, so a small difference means a small angle.
        Vector3 want = platform::V3::Normalized(p - camera->transform().position());
        return Distance(camera->transform().forward(), want) < kEps;
    }

    Camera_Bus* camera = nullptr;
    platform::GameObject* target = nullptr;
};

TEST_F(CameraBusTest, DefaultsAndSetTargetJumpBehindAndAboveLookingAtTheBus) {
    EXPECT_EQ(camera->offset, Vector3(0.f, 3.f, -10.f));
    EXPECT_EQ(camera->smoothSpeed, 10.f);
    camera->SetTarget(&target->transform());
    EXPECT_LT(Distance(camera->transform().position(), Vector3(5.f, 3.f, 10.f)), kEps);
    EXPECT_TRUE(LooksAt(target->transform().position()));
}

TEST_F(CameraBusTest, EachLateFrameSlerpsAboutTheOriginBySmoothSpeedTimesTheFrameTime) {
    camera->SetTarget(&target->transform());
    Vector3 from = camera->transform().position();
    target->transform().SetPosition({-30.f, 0.f, 40.f});
    Vector3 goal = target->transform().position() + camera->offset;
    engine->Frame(0.03f);
    // The blend factor is smoothSpeed times the frame time, 10 * 0.03 = 0.3, on the way from (5,
    // 3, 10) to (-30, 3, 30).
    Vector3 expected = platform::V3::Slerp(from, goal, 0.3f);
    EXPECT_LT(Distance(camera->transform().position(), expected), kEps);
    EXPECT_GT(Distance(expected, platform::V3::Lerp(from, goal, 0.3f)), 0.1f) << "an arc, not a straight line";
    EXPECT_TRUE(LooksAt(target->transform().position()));
}

TEST_F(CameraBusTest, AtATenthOfASecondAndMoreTheCameraSitsOnTheGoal) {
    camera->SetTarget(&target->transform());
    // The factor comes to 10 * 0.1 = 1 and 10 * 0.2 = 2; the second has to be clamped to 1, or the
    // camera would end up beyond the goal.
    for (float dt : {0.1f, 0.2f}) {
        target->transform().SetPosition(target->transform().position() + Vector3(3.f, 0.f, 7.f));
        engine->Frame(dt);
        EXPECT_LT(Distance(camera->transform().position(), target->transform().position() + camera->offset), kEps);
    }
}

TEST_F(CameraBusTest, StandsStillWhileTheJourneyIsHalted) {
    camera->SetTarget(&target->transform());
    Vector3 at = camera->transform().position();
    platform::Quaternion facing = camera->transform().rotation();
    JourneyState::isHalted = true;
    // The target moves during the halt, so a camera that kept its place but still turned would
    // fail on the rotation below.
    target->transform().SetPosition({40.f, 0.f, 0.f});
    RunFor(1.f);
    EXPECT_EQ(camera->transform().position(), at);
    EXPECT_EQ(camera->transform().rotation(), facing);
    JourneyState::isHalted = false;
    RunFor(1.f);
    EXPECT_LT(Distance(camera->transform().position(), Vector3(40.f, 3.f, -10.f)), 0.01f);
}

TEST_F(CameraBusTest, EnablingJumpsToTheTargetAndWithoutOneLeavesTheCameraWhereItIs) {
    // Switching on is what triggers the jump, so the component is off while the position or the
    // target is changed.
    camera->SetEnabled(false);
    camera->transform().SetPosition({1.f, 2.f, 3.f});
    camera->SetEnabled(true);
    EXPECT_EQ(camera->transform().position(), Vector3(1.f, 2.f, 3.f));
    camera->SetEnabled(false);
    camera->target = target;
    camera->SetEnabled(true);
    EXPECT_LT(Distance(camera->transform().position(), Vector3(5.f, 3.f, 10.f)), kEps);
}

TEST_F(CameraBusTest, ADestroyedTargetLeavesTheCameraInPlace) {
    camera->SetTarget(&target->transform());
    Vector3 at = camera->transform().position();
    platform::Destroy(target);
    RunFor(0.5f);
    EXPECT_EQ(camera->transform().position(), at);
    // The handle reads null once its object is destroyed, which leaves the camera nothing to
    // follow.
    EXPECT_EQ(camera->target.get(), nullptr);
}

}  // namespace
}  // namespace game
