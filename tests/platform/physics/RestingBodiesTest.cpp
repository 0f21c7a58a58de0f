// Bodies and colliders that stay put for a while are skipped by the world;
// whatever changes afterwards must still reach it.
#include <algorithm>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

// The value has to exceed the longest rest delay in the system, or the tests would pass without a
// skipped body ever being involved. At 0.02 s per step, 150 steps are 3 s of simulated time.
struct RestingTimes {
    static constexpr int kRestSteps = 150;  // longer than any settling or sleep delay
};

// Compares whole entries, step number included, so an entry from an earlier step can't satisfy a
// later check even though these tests don't empty the log in between.
bool Has(const EventList& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST(RestingBodies, KinematicMovedAfterRestingStillHitsAndTriggers) {
    World w;
    EventList log;
    GameObject* a = Box(&log, "a", {0.f, 0.f, 0.f}, BodyKind::Kinematic);
    Box(&log, "b", {3.f, 0.f, 0.f}, BodyKind::Kinematic);
    Box(&log, "zone", {0.f, 0.f, -3.f}, BodyKind::None, true);
    w.Step(RestingTimes::kRestSteps);
    EXPECT_TRUE(log.empty());
    // Box a now spans x 2 to 3 and b spans 2.5 to 3.5. The jump of 2.5 in one 0.02 s step also
    // gives a a measured speed of about 125.
    a->transform().SetPosition({2.5f, 0.f, 0.f});
    w.Step();
    EXPECT_TRUE(Has(log, std::to_string(w.physics.stepCount()) + " a hit b"));
    EXPECT_GT(a->GetComponent<Rigidbody>()->velocity().x, 1.f);
    a->transform().SetPosition({0.f, 0.f, -3.f});
    w.Step();
    EXPECT_TRUE(Has(log, std::to_string(w.physics.stepCount()) + " a enter zone"));
}

TEST(RestingBodies, RestingKinematicInsideATriggerStaysEveryStep) {
    World w;
    EventList log;
    Box(&log, "a", {0.f, 0.f, 0.f}, BodyKind::Kinematic);
    Box(&log, "zone", {0.f, 0.f, 0.f}, BodyKind::None, true, Vector3(3.f));
    w.Step(RestingTimes::kRestSteps);
    // "a stay" matches only the entries a writes; the zone's own read "zone stay a". The entry
    // step reports a stay as well, so 150 steps give exactly 150.
    long stays = std::count_if(log.begin(), log.end(), [](const std::string& e) { return e.find("a stay") != e.npos; });
    EXPECT_EQ(stays, RestingTimes::kRestSteps);
    EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const std::string& e) { return e.find("exit") != e.npos; }));
}

TEST(RestingBodies, DynamicBodyOnARestingKinematicOneStaysAwakeAndIsCarried) {
    World w;
    GameObject* floor = Box(nullptr, "floor", {0.f, 0.f, 0.f}, BodyKind::Kinematic, false, {4.f, 1.f, 4.f});
    GameObject* ball = Ball(nullptr, "ball", {0.f, 1.f, 0.f}, BodyKind::None);
    // The ball gets its body here and not from Ball(), because the helper leaves gravity off. Its
    // centre at y 1 with radius 0.5 just touches the floor's top at 0.5.
    Rigidbody* rb = AddBody(ball, BodyKind::Dynamic, true);
    w.Step(RestingTimes::kRestSteps);
    EXPECT_FALSE(rb->IsSleeping());
    floor->transform().SetPosition({0.f, 2.f, 0.f});  // lifts the ball on the next steps
    w.Step(10);
    EXPECT_GT(ball->transform().position().y, 2.f);
}

TEST(RestingBodies, ColliderReparentedUnderABodyAfterRestingReportsForIt) {
    World w;
    EventList log;
    GameObject* rider = Box(&log, "rider", {0.f, 0.f, 0.f});
    Box(&log, "zone", {0.f, 0.f, 0.f}, BodyKind::None, true, Vector3(3.f));
    GameObject* carrier = GameObject::Create("carrier");
    carrier->transform().SetPosition({10.f, 0.f, 0.f});
    AddBody(carrier, BodyKind::Kinematic);
    w.Step(RestingTimes::kRestSteps);
    EXPECT_TRUE(log.empty());  // two colliders without a body
    // Passing true keeps the rider at its world position, still inside the zone. With its local
    // position kept it would land near the carrier at x 10 and no overlap would be left to report.
    rider->transform().SetParent(&carrier->transform(), true);
    w.Step();
    EXPECT_TRUE(Has(log, std::to_string(w.physics.stepCount()) + " rider enter zone"));
}

}  // namespace
}  // namespace physics_test
