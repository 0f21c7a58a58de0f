// Value tweens, delayed calls and the two clocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TweenScene.h"

namespace platform::tween_test {
namespace {

using TweenValues = TweenScene;
using TweenClock = TweenScene;

class Owner : public Component {};

// Halfway, the default ease has covered three quarters of the way: 360 * (1 - 0.75) = 90, as a
// quadratic ease-out gives. The linear tween is at 180.
TEST_F(TweenValues, FloatRunsWithTheDefaultEaseUnlessTold) {
    float eased = -1.f;
    float linear = -1.f;
    Tweens::Float(360.f, 0.f, 1.f, [&](float v) { eased = v; });
    Tweens::Float(360.f, 0.f, 1.f, [&](float v) { linear = v; }).SetEase(Ease::Linear);
    Quarters(2);
    EXPECT_FLOAT_EQ(eased, 90.f);
    EXPECT_FLOAT_EQ(linear, 180.f);
    Quarters(2);
    // Compared exactly: the last update must deliver the end value itself, not one a rounding
    // error away.
    EXPECT_EQ(eased, 0.f);
    EXPECT_EQ(linear, 0.f);
}

TEST_F(TweenValues, IntRoundsEveryUpdateAndEndsOnTheLastValue) {
    std::vector<int> seen;
    Tweens::Int(0, 7, 1.f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    // Ten steps of 0.1 s fill the duration. The setter is not called for the start value, so the
    // first entry is 1 and not 0.
    engine.RunFor(1.f, 0.1f);
    ASSERT_EQ(seen.size(), 10u);  // one value per update
    EXPECT_EQ(seen.front(), 1);   // 0.7 rounded
    EXPECT_EQ(seen[4], 4);        // 3.5 rounds up
    EXPECT_EQ(seen.back(), 7);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(TweenValues, DelayedRunsOnceAfterItsDelay) {
    int calls = 0;
    Tweens::Delayed(0.5f, [&] { ++calls; });
    Quarters(1);
    EXPECT_EQ(calls, 0);
    Quarters(1);
    EXPECT_EQ(calls, 1);
    // A further second shows that the call does not repeat.
    Quarters(4);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenClock, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    Time::SetTimeScale(0.f);
    float scaled = -1.f;
    float unscaled = -1.f;
    int unscaledCalls = 0;
    int scaledCalls = 0;
    Tweens::Float(0.f, 1.f, 0.5f, [&](float v) { scaled = v; });
    Tweens::Float(0.f, 1.f, 0.5f, [&](float v) { unscaled = v; }).SetUnscaled(true);
    Tweens::Delayed(0.5f, [&] { ++unscaledCalls; }).SetUnscaled(true);
    Tweens::Delayed(0.5f, [&] { ++scaledCalls; });
    Quarters(2);
    // The start value was delivered even though no scaled time passed; -1 would mean that the
    // setter never ran.
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(unscaled, 1.f);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    Time::SetTimeScale(2.f);
    // At scale 2 a quarter second counts as 0.5 scaled seconds, which is the full duration, so one
    // frame finishes both waiting tweens.
    engine.Frame(Steps::kQuarter);
    EXPECT_EQ(scaled, 1.f);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenClock, AnOwnedDelayedCallDiesWithItsOwner) {
    auto* owner = go->AddComponent<Owner>();
    GameObject* keeper = GameObject::Create("keeper");
    auto* survivor = keeper->AddComponent<Owner>();
    int ownerCalls = 0;
    int survivorCalls = 0;
    Tween doomed = Tweens::DelayedCall(*owner, 0.5f, [&] { ++ownerCalls; }, true);
    Tweens::DelayedCall(*survivor, 0.5f, [&] { ++survivorCalls; }, true);
    EXPECT_TRUE(Tweens::IsTweening(owner));
    engine.Frame(Steps::kQuarter);
    // Only 0.25 s of the 0.5 s delay has passed, so the call is still pending when its owner goes.
    // The survivor on another object shows that just the destroyed owner's call is dropped.
    Destroy(owner);
    Quarters(4);
    EXPECT_EQ(ownerCalls, 0);
    EXPECT_FALSE(doomed.IsActive());
    EXPECT_EQ(survivorCalls, 1);
}

TEST(TweenTeardown, TheEngineKillsRunningTweensWithoutCallbacks) {
    int calls = 0;
    // The handle is declared outside the block so that it outlives the engine and can still be
    // asked whether its tween is active.
    Tween t;
    {
        Engine engine;
        // Both callbacks raise the same counter, so a final 0 proves that neither the delayed
        // action nor OnComplete ran at teardown.
        t = Tweens::Delayed(1.f, [&] { ++calls; }).OnComplete([&] { ++calls; });
        engine.Frame(Steps::kQuarter);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace platform::tween_test
