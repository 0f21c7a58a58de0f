// Move, rotate and scale tweens on a small scene.
#include <gtest/gtest.h>

#include "TweenScene.h"

namespace platform::tween_test {
namespace {

using TweenTransform = TweenScene;

TEST_F(TweenTransform, MoveReachesTheTargetExactlyAtTheEndAndCompletesOnce) {
    // These values have no exact binary form, so the equality below holds only if the last frame
    // puts the target itself in place and not a rounded blend.
    transform().SetPosition({0.1f, 0.2f, 0.3f});
    const Vector3 target{1.7f, -2.3f, 3.9f};
    int completions = 0;
    Tween move = Tweens::Move(transform(), target, 1.f).OnComplete([&] { ++completions; });

    // After 59 of 60 frames the tween has to be still running; the next one completes it although
    // 1/60 s is not exact in binary.
    for (int i = 0; i < 59; ++i) engine.Frame(Steps::kFrame);
    EXPECT_NE(transform().position(), target);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(move.IsActive());

    engine.Frame(Steps::kFrame);
    EXPECT_EQ(transform().position(), target);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive());

    engine.RunFor(1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner().activeCount(), 0u);
}

TEST_F(TweenTransform, TheDefaultEaseIsOutQuadAndSetEaseReplacesIt) {
    GameObject* other = GameObject::Create("other");
    Tweens::Move(transform(), {4.f, 0.f, 0.f}, 1.f);
    Tweens::Move(other->transform(), {4.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Quarters(2);
    EXPECT_FLOAT_EQ(transform().position().x, 3.f);  // 4 * OutQuad(0.5)
    EXPECT_FLOAT_EQ(other->transform().position().x, 2.f);
}

TEST_F(TweenTransform, MoveIsInWorldSpaceAndLocalMoveInTheParentsSpace) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10.f, 0.f, 0.f});
    transform().SetParent(&parent->transform(), false);
    GameObject* sibling = GameObject::Create("sibling");
    sibling->transform().SetParent(&parent->transform(), false);

    // Both tweens get the same numbers under a parent at x = 10. The world move therefore ends at
    // local x = -9, while the local move ends at world x = 11.
    Tweens::Move(transform(), {1.f, 2.f, 3.f}, 0.5f);
    Tweens::LocalMove(sibling->transform(), {1.f, 2.f, 3.f}, 0.5f);
    Quarters(2);
    ExpectNear(transform().position(), {1.f, 2.f, 3.f});
    EXPECT_EQ(sibling->transform().localPosition(), Vector3(1.f, 2.f, 3.f));
}

TEST_F(TweenTransform, SingleAxisTweensLeaveTheOtherAxesAlone) {
    transform().SetLocalPosition({1.f, 1.f, 1.f});
    Tweens::LocalMoveX(transform(), 5.f, 0.5f).SetEase(Ease::Linear);
    Tweens::ScaleX(transform(), 0.f, 0.5f);
    engine.Frame(Steps::kQuarter);
    // Someone else moves y meanwhile; the x tween must not undo it.
    Vector3 p = transform().localPosition();
    // The x tween is halfway here, at 3. Writing back the whole vector from its start would return
    // y to 1, so a single-axis tween has to read the current position and replace only its own
    // component.
    transform().SetLocalPosition({p.x, 7.f, p.z});
    engine.Frame(Steps::kQuarter);
    EXPECT_EQ(transform().localPosition(), Vector3(5.f, 7.f, 1.f));
    EXPECT_EQ(transform().localScale(), Vector3(0.f, 1.f, 1.f));
}

TEST_F(TweenTransform, ScaleUniformAndPerAxis) {
    Tweens::Scale(transform(), 2.f, 0.5f);
    Quarters(2);
    EXPECT_EQ(transform().localScale(), Vector3(2.f));
    // The vector form starts from the scale of 2 left by the first tween and takes each axis to
    // its own value, some down and one up.
    Tweens::Scale(transform(), Vector3(1.f, 3.f, 0.5f), 0.25f);
    Quarters(1);
    EXPECT_EQ(transform().localScale(), Vector3(1.f, 3.f, 0.5f));
}

TEST_F(TweenTransform, RotateTurnsTheShortestWayOnEachAxis) {
    transform().SetEulerAngles({0.f, 350.f, 0.f});
    // Going from 350 to 10 crosses 360, so the midpoint may be reported as 0 or as nearly 360.
    // DeltaAngle treats both as the same angle.
    Tweens::Rotate(transform(), {0.f, 10.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Quarters(2);
    // Half way through 20 degrees, not through 340.
    EXPECT_NEAR(Mathf::DeltaAngle(transform().eulerAngles().y, 0.f), 0.f, 1e-3f);
    Quarters(2);
    // Rotations are compared by the angle between them, because several sets of Euler angles can
    // describe one rotation.
    EXPECT_LT(AngleBetween(transform().rotation(), Euler(0.f, 10.f, 0.f)), 1e-2f);
}

TEST_F(TweenTransform, LocalRotateEndsOnTheGivenAngles) {
    GameObject* parent = GameObject::Create("parent");
    // The turned parent makes local and world rotation differ, so ending on the angles in world
    // space would fail.
    parent->transform().SetEulerAngles({0.f, 90.f, 0.f});
    transform().SetParent(&parent->transform(), false);
    Tweens::LocalRotate(transform(), {-30.f, 45.f, 80.f}, 0.5f);
    Quarters(2);
    EXPECT_LT(AngleBetween(transform().localRotation(), Euler(-30.f, 45.f, 80.f)), 1e-2f);
}

TEST_F(TweenTransform, DelayWaitsAndStartValuesAreReadWhenItEnds) {
    Tweens::Move(transform(), {10.f, 0.f, 0.f}, 1.f).SetDelay(0.5f).SetEase(Ease::Linear);
    engine.Frame(Steps::kQuarter);
    EXPECT_EQ(transform().position(), Vector3(0.f));
    // Moved during the delay: the tween starts from here.
    transform().SetPosition({6.f, 0.f, 0.f});
    // The clock reaches 1 s, of which 0.5 s belongs to the delay. Half of the way from 6 to 10 is
    // 8; a start read at creation would give 5.
    Quarters(3);  // 0.5 s into the move
    ExpectNear(transform().position(), {8.f, 0.f, 0.f});
    Quarters(2);
    EXPECT_EQ(transform().position(), Vector3(10.f, 0.f, 0.f));
}

TEST_F(TweenTransform, JumpEndsAtTheEndAndPeaksAtThePower) {
    transform().SetPosition({0.f, 1.f, 0.f});
    // The power is a height above the line from start to end. That line stays at y = 1 here, so
    // the peak is 1 + 3 = 4, reached about the 30th frame.
    Tweens::Jump(transform(), {4.f, 1.f, 2.f}, 3.f, 1, 1.f).SetEase(Ease::Linear);
    float highest = 0.f;
    for (int i = 0; i < 60; ++i) {
        engine.Frame(Steps::kFrame);
        highest = std::max(highest, transform().position().y);
    }
    EXPECT_EQ(transform().position(), Vector3(4.f, 1.f, 2.f));
    EXPECT_NEAR(highest, 4.f, 0.01f);
}

TEST_F(TweenTransform, SeveralJumpsLandBetweenHops) {
    // Two hops share the single second, 0.5 s each. The ground position keeps moving evenly, so x
    // is 1 at the first peak and 2 at the landing between the hops.
    Tweens::Jump(transform(), {4.f, 0.f, 0.f}, 1.f, 2, 1.f).SetEase(Ease::Linear);
    engine.Frame(Steps::kQuarter);
    ExpectNear(transform().position(), {1.f, 1.f, 0.f});  // top of the first hop
    engine.Frame(Steps::kQuarter);
    ExpectNear(transform().position(), {2.f, 0.f, 0.f});  // landed half way
}

}  // namespace
}  // namespace platform::tween_test
