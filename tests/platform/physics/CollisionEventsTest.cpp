// Collision enter with the first contact point, once per contact, on both
// sides, for every pair in which at least one side has a rigid body.
#include <cmath>

#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

TEST(PhysicsCollision, FallingBallHitsTheGroundOnceWithTheContactOnTheSurface) {
    EventList log;
    World w;
    GameObject* ground = Box(&log, "ground", {0.f, -0.5f, 0.f}, BodyKind::None, false, {20.f, 1.f, 20.f});
    GameObject* ball = Ball(&log, "ball", {0.f, 3.f, 0.f});
    ball->AddComponent<Rigidbody>();  // dynamic, with gravity
    w.Step(150);
    ASSERT_EQ(log.size(), 2u);  // one landing, however long it rests
    EXPECT_EQ(log[0].substr(log[0].find(' ')), " ground hit ball");
    EXPECT_EQ(log[1].substr(log[1].find(' ')), " ball hit ground");

    const Collision& onBall = ball->GetComponent<EventLog>()->last;
    EXPECT_EQ(onBall.collider, ground->GetComponent<BoxCollider>());
    EXPECT_EQ(onBall.gameObject(), ground);
    EXPECT_EQ(onBall.rigidbody, nullptr);
    ASSERT_GE(onBall.contactCount(), 1);
    EXPECT_NEAR(onBall.GetContact(0).point.y, 0.f, 0.1f);
    EXPECT_NEAR(onBall.GetContact(0).normal.y, 1.f, 1e-3f);  // from the ground toward the ball
    EXPECT_GT(onBall.relativeVelocity.y, 5.f);               // the ground rises toward the falling ball

    const Collision& onGround = ground->GetComponent<EventLog>()->last;
    EXPECT_EQ(onGround.collider, ball->GetComponent<SphereCollider>());
    EXPECT_EQ(onGround.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_NEAR(onGround.GetContact(0).normal.y, -1.f, 1e-3f);
    EXPECT_LT(onGround.relativeVelocity.y, -5.f);

    // It came to rest on the surface and its pose was written back.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

struct KinematicCase {
    const char* label;
    BodyKind other;
};

TEST(PhysicsCollision, KinematicBodiesHitKinematicAndStaticColliders) {
    const KinematicCase cases[] = {{"kinematic vs kinematic", BodyKind::Kinematic},
                                   {"kinematic vs static", BodyKind::None}};
    for (const KinematicCase& c : cases) {
        SCOPED_TRACE(c.label);
        EventList log;
        World w;
        GameObject* bus = Box(&log, "bus", {-5.f, 0.f, 0.f}, BodyKind::Kinematic);
        Box(&log, "wall", {0.f, 0.f, 0.f}, c.other);
        w.Step();
        bus->transform().SetPosition({-0.9f, 0.f, 0.f});
        w.Step();
        EXPECT_EQ(Take(log), (EventList{"2 bus hit wall", "2 wall hit bus"}));
        const Collision& hit = bus->GetComponent<EventLog>()->last;
        ASSERT_GE(hit.contactCount(), 1);
        EXPECT_NEAR(hit.GetContact(0).point.x, -0.45f, 0.06f);  // inside the overlap of the two faces
        EXPECT_NEAR(hit.GetContact(0).normal.x, -1.f, 1e-3f);
        EXPECT_NEAR(hit.GetContact(0).separation, -0.1f, 0.01f);
        // Bullet gives kinematic bodies the speed they followed their transform at.
        EXPECT_NEAR(hit.relativeVelocity.x, -4.1f / 0.02f, 1.f);

        w.Step(3);  // still touching: no repeat
        EXPECT_TRUE(Take(log).empty());
        bus->transform().SetPosition({-5.f, 0.f, 0.f});
        w.Step();
        bus->transform().SetPosition({-0.95f, 0.f, 0.f});
        w.Step();
        EXPECT_EQ(Take(log), (EventList{"7 bus hit wall", "7 wall hit bus"}));
    }
}

TEST(PhysicsCollision, StaticCollidersNeverHitEachOther) {
    EventList log;
    World w;
    GameObject* a = Box(&log, "a", {0.f, 0.f, 0.f});
    Box(&log, "b", {0.5f, 0.f, 0.f});
    w.Step();
    a->transform().SetPosition({0.2f, 0.f, 0.f});
    w.Step();
    EXPECT_TRUE(log.empty());
}

TEST(PhysicsCollision, DynamicBodiesPushEachOtherAndReportOnce) {
    EventList log;
    World w;
    GameObject* a = Ball(&log, "a", {-3.f, 0.f, 0.f});
    GameObject* b = Ball(&log, "b", {0.f, 0.f, 0.f});
    Rigidbody* ra = AddBody(a, BodyKind::Dynamic);
    Rigidbody* rb = AddBody(b, BodyKind::Dynamic);
    ra->SetVelocity({10.f, 0.f, 0.f});
    w.Step(30);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_GT(rb->velocity().x, 1.f);  // momentum passed on
    EXPECT_LT(ra->velocity().x, rb->velocity().x);
    EXPECT_GT(b->transform().position().x, 1.f);
}

}  // namespace
