// Path tweens and the path shape they walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TweenScene.h"
#include "platform/tween/TweenPath.h"

namespace platform::tween_test {
namespace {

using TweenPathMove = TweenScene;

TEST_F(TweenPathMove, LinearPathPassesThroughEachPointAtConstantSpeed) {
    // Segments of length 1, 1 and 2: at 1 unit per second.
    const std::vector<Vector3> points{{1.f, 0.f, 0.f}, {1.f, 1.f, 0.f}, {3.f, 1.f, 0.f}};
    // The mover starts at the origin, so the first segment runs from there to the first point.
    // Four units in 4 s make each pair of quarters cover 0.5 units, whichever segment it falls in.
    Tweens::Path(transform(), points, 4.f).SetEase(Ease::Linear);
    const std::vector<Vector3> expected{{0.5f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 0.5f, 0.f}, {1.f, 1.f, 0.f},
                                        {1.5f, 1.f, 0.f}, {2.f, 1.f, 0.f}, {2.5f, 1.f, 0.f}, {3.f, 1.f, 0.f}};
    for (const Vector3& e : expected) {
        Quarters(2);
        ExpectNear(transform().position(), e);
    }
    EXPECT_EQ(transform().position(), points.back());
}

TEST_F(TweenPathMove, StartsFromTheCurrentPositionWhenItStarts) {
    transform().SetPosition({5.f, 0.f, 0.f});
    Tweens::Path(transform(), {{5.f, 2.f, 0.f}}, 1.f).SetDelay(0.5f).SetEase(Ease::Linear);
    engine.Frame(Steps::kQuarter);
    transform().SetPosition({5.f, 1.f, 0.f});  // still in the delay
    // These frames bring the clock to 0.75 s, 0.25 s past the delay. Starting from y = 1 gives
    // 1.25; a start read at creation would give 0.5.
    Quarters(2);
    ExpectNear(transform().position(), {5.f, 1.25f, 0.f});
}

TEST_F(TweenPathMove, CatmullRomEndsExactlyAtTheLastPointInLocalSpace) {
    GameObject* parent = GameObject::Create("hub");
    parent->transform().SetPosition({100.f, 0.f, 0.f});
    transform().SetParent(&parent->transform(), false);
    const Vector3 last{4.f, 0.f, 2.f};
    float highest = 0.f;
    // With the parent at x = 100, mixing up local and world space would put the end far from the
    // expected point.
    Tweens::Path(transform(), {{2.f, 2.f, 1.f}, last}, 0.5f, PathType::CatmullRom, PathSpace::Local)
        .OnUpdate([&] { highest = std::max(highest, transform().localPosition().y); });
    engine.RunFor(0.5f);
    EXPECT_EQ(transform().localPosition(), last);
    EXPECT_NEAR(highest, 2.f, 0.05f);  // over the middle point, not around it
}

TEST(TweenPathShape, CurvePassesThroughItsPointsAtEvenSpeed) {
    const std::vector<Vector3> points{{1.f, 2.f, 0.f}, {3.f, 0.f, 1.f}, {4.f, 1.f, 4.f}};
    TweenPath path(Vector3(0.f), points, PathType::CatmullRom);
    // The start position is stored in front of the three given points.
    ASSERT_EQ(path.points().size(), 4u);
    constexpr int kSteps = 2000;
    std::vector<Vector3> walk;
    for (int i = 0; i <= kSteps; ++i) walk.push_back(path.Evaluate(static_cast<float>(i) / kSteps));
    for (const Vector3& p : points) {
        float nearest = 1e9f;
        for (const Vector3& w : walk) nearest = std::min(nearest, glm::distance(w, p));
        EXPECT_LT(nearest, 0.01f);
    }
    float step = path.length() / kSteps;
    // Evaluate takes a fraction of the length, not of the point count, so equal steps in t give
    // nearly equal distances. The 5% allows for chords being shorter than the curve and for
    // approximation in the length.
    for (size_t i = 1; i < walk.size(); ++i) EXPECT_NEAR(glm::distance(walk[i - 1], walk[i]), step, step * 0.05f);
    EXPECT_EQ(path.Evaluate(0.f), Vector3(0.f));
    EXPECT_EQ(path.Evaluate(1.f), points.back());
}

TEST(TweenPathShape, AFirstPointAtTheStartIsNotRepeated) {
    // A repeated start would create a segment of zero length. It is dropped, leaving two points,
    // and the curve then matches the one built without it.
    TweenPath with(Vector3(1.f), {Vector3(1.f), Vector3(2.f)}, PathType::CatmullRom);
    TweenPath without(Vector3(1.f), {Vector3(2.f)}, PathType::CatmullRom);
    EXPECT_EQ(with.points().size(), 2u);
    EXPECT_EQ(with.Evaluate(0.3f), without.Evaluate(0.3f));
    // With no points given, the path consists of its start and stays there, with no division by
    // its zero length showing in the result.
    TweenPath still(Vector3(1.f), {}, PathType::Linear);
    EXPECT_EQ(still.Evaluate(0.5f), Vector3(1.f));
}

}  // namespace
}  // namespace platform::tween_test
