/*
 * Checks EaseValue against known values, symmetry, range and clamping. One table pairs curves with
 * their value at the midpoint, and two tests walk it: one samples start, middle and end, the other
 * scans a thousand steps for range and direction. The remaining tests take the mirrored curves and
 * out-of-range progress separately.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct EaseRow {
    Ease ease;
    const char* name;
    float half;  // value at t = 0.5
};

constexpr EaseRow kRows[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.2928932f},
    {Ease::OutSine, "OutSine", 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::OutBack, "OutBack", 1.0876975f},
};

TEST(TweenEase, TableAtStartMiddleAndEnd) {
    for (const EaseRow& row : kRows) {
        SCOPED_TRACE(row.name);
        // The ends are compared exactly, so a finished tween can land on its target without
        // rounding; only the middle gets a tolerance.
        EXPECT_EQ(EaseValue(row.ease, 0.f), 0.f);
        EXPECT_NEAR(EaseValue(row.ease, 0.5f), row.half, 1e-5f);
        EXPECT_EQ(EaseValue(row.ease, 1.f), 1.f);
    }
}

TEST(TweenEase, QuarterPointsOfTheInOutCurvesMirror) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic}) {
        // A symmetric curve satisfies f(t) + f(1 - t) = 1. The sum alone would also accept a
        // straight line, hence the explicit values below, such as 2 * 0.25 * 0.25 = 0.125.
        EXPECT_NEAR(EaseValue(e, 0.25f) + EaseValue(e, 0.75f), 1.f, 1e-5f);
    }
    EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::InOutCubic, 0.25f), 0.0625f, 1e-6f);
}

TEST(TweenEase, OnlyOutBackLeavesTheUnitRangeAndEveryCurveRises) {
    for (const EaseRow& row : kRows) {
        SCOPED_TRACE(row.name);
        float previous = 0.f;
        float highest = 0.f;
        bool rises = true;
        for (int i = 1; i <= 1000; ++i) {
            float v = EaseValue(row.ease, static_cast<float>(i) / 1000.f);
            highest = std::max(highest, v);
            // OutBack falls back to 1 after its overshoot, so it is exempt; the small slack
            // absorbs float rounding.
            if (row.ease != Ease::OutBack && v < previous - 1e-6f) rises = false;
            previous = v;
        }
        EXPECT_TRUE(rises);
        if (row.ease == Ease::OutBack) {
            EXPECT_NEAR(highest, 1.1f, 0.01f);  // the overshoot of 1.70158
        } else {
            EXPECT_LE(highest, 1.f);
        }
    }
}

TEST(TweenEase, ProgressOutsideTheUnitRangeIsClamped) {
    EXPECT_EQ(EaseValue(Ease::OutBack, -0.5f), 0.f);
    EXPECT_EQ(EaseValue(Ease::InCubic, 2.f), 1.f);
    // NaN progress has to give the start value instead of spreading into whatever is tweened.
    EXPECT_EQ(EaseValue(Ease::OutQuad, std::nanf("")), 0.f);
}

}  // namespace
}  // namespace platform
