// Dynamic bodies are simulated and write their pose back; kinematic bodies
// follow their transforms; settings and pushes given between steps take
// effect at the next one.
#include <cmath>

#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

// Must equal the frame time World::Step passes to the engine, since the expected speeds and
// distances below are computed from it.
constexpr float kDt = 0.02f;

// The refusal shows as a null pointer from AddComponent, and the object keeps just the first body.
TEST(Rigidbody, SecondBodyOnAnObjectIsRefused) {
    World w;
    auto* go = GameObject::Create("a");
    Rigidbody* first = go->AddComponent<Rigidbody>();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(go->AddComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(go->GetComponents<Rigidbody>().size(), 1u);
}

TEST(Rigidbody, FallsUnderGravityAndWritesItsPoseBack) {
    World w;
    GameObject* ball = Ball(nullptr, "ball", {0.f, 10.f, 0.f});
    // The body is added directly and not through AddBody, which would switch gravity off; this way
    // the default settings are tested.
    Rigidbody* rb = ball->AddComponent<Rigidbody>();
    EXPECT_EQ(w.physics.gravity(), Vector3(0.f, -9.81f, 0.f));
    // With 25 steps the sum 1 + 2 + ... + 25 is 325, so the drop is 9.81 * 0.0004 * 325 = 1.275
    // and the ball ends near y 8.725 with a speed of -4.905.
    const int n = 25;
    w.Step(n);
    // Semi-implicit Euler: the speed gains g dt each step before moving.
    float expected = 10.f - 9.81f * kDt * kDt * n * (n + 1) / 2.f;
    EXPECT_NEAR(ball->transform().position().y, expected, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, -9.81f * kDt * n, 1e-3f);
}

TEST(Rigidbody, WithoutGravityItKeepsItsVelocity) {
    World w;
    GameObject* ball = Ball(nullptr, "ball", {0.f, 10.f, 0.f});
    Rigidbody* rb = AddBody(ball, BodyKind::Dynamic, false);
    rb->SetVelocity({1.f, 0.f, 2.f});
    // 50 steps of 0.02 s make one second, so the distance moved equals the velocity.
    w.Step(50);
    EXPECT_NEAR(ball->transform().position().x, 1.f, 1e-4f);
    EXPECT_NEAR(ball->transform().position().y, 10.f, 1e-4f);
    EXPECT_NEAR(ball->transform().position().z, 2.f, 1e-4f);
}

// One push and the velocity it must leave on a resting body of mass 2. Force and Impulse are
// divided by the mass, Force and Acceleration are multiplied by the step time: 10 as a force gives
// 10 / 2 * 0.02 = 0.1, as an acceleration 0.2, while an impulse of 4 gives 2 and a velocity change
// of 4 stays 4.
struct PushCase {
    const char* label;
    ForceMode mode;
    Vector3 push;
    Vector3 velocityAfterOneStep;  // mass 2
};

TEST(Rigidbody, ForceModesChangeTheVelocityAsDefined) {
    const PushCase cases[] = {
        {"force", ForceMode::Force, {10.f, 0.f, 0.f}, {10.f / 2.f * kDt, 0.f, 0.f}},
        {"acceleration", ForceMode::Acceleration, {10.f, 0.f, 0.f}, {10.f * kDt, 0.f, 0.f}},
        {"impulse", ForceMode::Impulse, {4.f, 6.f, 0.f}, {2.f, 3.f, 0.f}},
        {"velocity change", ForceMode::VelocityChange, {4.f, 6.f, 0.f}, {4.f, 6.f, 0.f}},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.label);
        World w;
        Rigidbody* rb = AddBody(Ball(nullptr, "b", Vec3::zero), BodyKind::Dynamic, false);
        rb->SetMass(2.f);
        // Brings the body into the simulation at rest first, so the next step shows the effect of
        // the push alone.
        w.Step();
        rb->AddForce(c.push, c.mode);
        w.Step();
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterOneStep.x, 1e-4f);
        EXPECT_NEAR(rb->velocity().y, c.velocityAfterOneStep.y, 1e-4f);
        w.Step();  // forces last one step
        // An unchanged speed after a second step shows that the push wasn't applied twice; a force
        // left standing would have doubled 0.1 to 0.2.
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterOneStep.x, 1e-4f);
    }
}

TEST(Rigidbody, KnockSequenceOfTheBusLeavesGravityOnAndTheImpulseApplied) {
    // Mass 1, gravity off, impulse, spin, gravity on: all before the next step.
    World w;
    GameObject* cow = Box(nullptr, "cow", {0.f, 5.f, 0.f}, BodyKind::Kinematic);
    Rigidbody* rb = cow->GetComponent<Rigidbody>();
    w.Step();
    // The calls from here on run with no step between them, so the step has to see their combined
    // result: a dynamic body with mass 1, the impulse kept and the last gravity setting in force.
    rb->SetKinematic(false);
    rb->SetMass(1.f);
    rb->SetUseGravity(false);
    rb->AddForce({0.f, 4.f, 4.f}, ForceMode::Impulse);
    rb->SetAngularVelocity({2.f, 2.f, 6.f});
    rb->SetUseGravity(true);
    w.Step();
    EXPECT_NEAR(rb->velocity().z, 4.f, 1e-3f);
    // Gravity acts in the same step as the impulse: 4 - 9.81 * 0.02 = 3.804.
    EXPECT_NEAR(rb->velocity().y, 4.f - 9.81f * kDt, 1e-3f);
    // The spin given has a length of about 6.6; the loose bound only checks that it survived the
    // switch from kinematic.
    EXPECT_GT(glm::length(rb->angularVelocity()), 1.f);
}

TEST(Rigidbody, KinematicBodyFollowsItsTransformAndReadsItsSpeed) {
    World w;
    GameObject* bus = Box(nullptr, "bus", Vec3::zero, BodyKind::Kinematic);
    Rigidbody* rb = bus->GetComponent<Rigidbody>();
    // Turned on so that the position check below proves a kinematic body ignores gravity even when
    // it is asked for.
    rb->SetUseGravity(true);
    // Fixes x 0 as the pose the next move is measured from: 0.5 in one 0.02 s step reads as a
    // speed of 25.
    w.Step();
    bus->transform().SetPosition({0.5f, 0.f, 0.f});
    w.Step();
    EXPECT_EQ(bus->transform().position(), Vector3(0.5f, 0.f, 0.f));  // not moved by gravity
    EXPECT_NEAR(rb->velocity().x, 0.5f / kDt, 1e-2f);
    rb->AddForce({100.f, 0.f, 0.f}, ForceMode::Impulse);  // ignored by kinematic bodies
    w.Step();
    EXPECT_EQ(bus->transform().position(), Vector3(0.5f, 0.f, 0.f));
    // The transform didn't move in this step, so the measured speed falls back to zero; the
    // ignored impulse must not show up here either.
    EXPECT_NEAR(rb->velocity().x, 0.f, 1e-4f);
}

TEST(Rigidbody, KinematicBodyPushesADynamicOne) {
    World w;
    GameObject* bus = Box(nullptr, "bus", {-2.f, 0.f, 0.f}, BodyKind::Kinematic);
    Rigidbody* ball = AddBody(Ball(nullptr, "ball", Vec3::zero), BodyKind::Dynamic, false);
    // The bus advances 0.1 per step, a speed of 5. Its front face reaches the ball's edge at x
    // -0.5 in step 10 and ends at x 1.5, so a ball that is pushed and not passed through must lie
    // beyond 1.
    for (int i = 1; i <= 30; ++i) {
        bus->transform().SetPosition({-2.f + 0.1f * static_cast<float>(i), 0.f, 0.f});
        w.Step();
    }
    EXPECT_GT(ball->transform().position().x, 1.f);
    EXPECT_GT(ball->velocity().x, 1.f);
}

TEST(Rigidbody, SwitchingKinematicAtRunTimeStartsAndStopsTheSimulation) {
    World w;
    GameObject* ball = Ball(nullptr, "ball", {0.f, 5.f, 0.f}, BodyKind::Kinematic);
    Rigidbody* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(true);
    w.Step(10);
    // Exact equality is intended here and at the end: while the body is kinematic, nothing may
    // write its transform, not even with a rounding error.
    EXPECT_EQ(ball->transform().position().y, 5.f);
    rb->SetKinematic(false);
    w.Step(10);
    float fallen = ball->transform().position().y;
    // Ten steps of free fall cover 9.81 * 0.0004 * 55 = 0.216, which puts the ball near y 4.78.
    EXPECT_LT(fallen, 4.9f);
    rb->SetKinematic(true);
    w.Step(10);
    EXPECT_EQ(ball->transform().position().y, fallen);
}

TEST(Rigidbody, GameCodeMovingADynamicBodyTeleportsIt) {
    World w;
    GameObject* ball = Ball(nullptr, "ball", Vec3::zero);
    Rigidbody* rb = AddBody(ball, BodyKind::Dynamic, false);
    rb->SetVelocity({1.f, 0.f, 0.f});
    w.Step();
    ball->transform().SetPosition({10.f, 0.f, 0.f});
    w.Step();
    // The step goes on from the new place with the old velocity: 10 + 1 * 0.02. The jump itself
    // must not be read as speed, as it would be for a kinematic body, where it would give about
    // 499.
    EXPECT_NEAR(ball->transform().position().x, 10.f + kDt, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.f, 1e-4f);
}

TEST(Rigidbody, AddedAtRunTimeTakesTheCollidersOfItsObject) {
    EventList log;
    World w;
    GameObject* crate = Box(&log, "crate", {0.f, 0.f, 0.f});
    Box(&log, "zone", {0.f, 0.f, 0.f}, BodyKind::None, true);
    w.Step();
    EXPECT_TRUE(Take(log).empty());  // static with static
    // The crate's collider has been in the world as a static one since the first step; the new
    // body has to take it over, which turns the silent overlap into a reporting pair.
    AddBody(crate, BodyKind::Dynamic, true);
    w.Step();
    EXPECT_EQ(Take(log), (EventList{"2 crate enter zone", "2 zone enter crate", "2 crate stay zone", "2 zone stay crate"}));
    EXPECT_LT(crate->transform().position().y, 0.f);  // and it falls
}

TEST(Rigidbody, FrozenAxesDoNotMove) {
    World w;
    GameObject* ball = Ball(nullptr, "ball", {0.f, 5.f, 0.f});
    Rigidbody* rb = AddBody(ball, BodyKind::Dynamic, true);
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // Gravity and this upward velocity both act on the frozen y axis, so the check covers a push
    // in either direction. The free x axis still moves 10 * 0.02 = 0.2.
    rb->SetVelocity({1.f, 3.f, 0.f});
    rb->SetAngularVelocity({0.f, 5.f, 0.f});
    w.Step(10);
    EXPECT_NEAR(ball->transform().position().y, 5.f, 1e-5f);
    EXPECT_NEAR(ball->transform().position().x, 10.f * kDt, 1e-4f);
    EXPECT_NEAR(AngleBetween(ball->transform().rotation(), kIdentityRotation), 0.f, 1e-3f);
}

TEST(Rigidbody, SleepingBodyStaysUntilWoken) {
    World w;
    GameObject* ball = Ball(nullptr, "ball", {0.f, 5.f, 0.f});
    Rigidbody* rb = AddBody(ball, BodyKind::Dynamic, true);
    // Sleep is asked for before the first step, so it must hold for a body that the world hasn't
    // simulated yet; otherwise gravity would pull the ball down within the five steps.
    rb->Sleep();
    w.Step(5);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(ball->transform().position().y, 5.f);
    rb->WakeUp();
    w.Step(5);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_LT(ball->transform().position().y, 5.f);
}

TEST(Rigidbody, ExplosionPushesAwayAndFadesWithDistance) {
    World w;
    Rigidbody* near = AddBody(Ball(nullptr, "near", {1.f, 0.f, 0.f}), BodyKind::Dynamic, false);
    Rigidbody* far = AddBody(Ball(nullptr, "far", {0.f, 0.f, 3.f}), BodyKind::Dynamic, false);
    Rigidbody* outside = AddBody(Ball(nullptr, "outside", {0.f, 0.f, -9.f}), BodyKind::Dynamic, false);
    // The push fades linearly with the distance from the centre of the blast to the centre of the
    // body, as 1 - distance / radius. With radius 5 a ball at 1 gets 0.8 of the 10, one at 3 gets
    // 0.4, and one at 9 lies outside and gets nothing.
    for (Rigidbody* rb : {near, far, outside}) rb->AddExplosionForce(10.f, Vec3::zero, 5.f, 0.f, ForceMode::Impulse);
    w.Step();
    EXPECT_NEAR(near->velocity().x, 10.f * 0.8f, 1e-3f);
    EXPECT_NEAR(far->velocity().z, 10.f * 0.4f, 1e-3f);
    EXPECT_EQ(outside->velocity(), Vec3::zero);
}

TEST(Rigidbody, SameInputsGiveTheSameWorld) {
    // Each call builds and tears down its own World, so the second run also shows that nothing
    // carries over from the first. The positions leave as plain values and need no object of the
    // finished world.
    auto run = [] {
        World w;
        Box(nullptr, "ground", {0.f, -0.5f, 0.f}, BodyKind::None, false, {20.f, 1.f, 20.f});
        std::vector<GameObject*> crates;
        for (int i = 0; i < 6; ++i) {
            // Each crate sits 0.3 to the side of the one below with a gap of 0.1, so they drop,
            // collide and lean. That gives many contacts, where a change in processing order would
            // show.
            GameObject* c = Box(nullptr, "crate", {0.3f * static_cast<float>(i), 1.f + 1.1f * static_cast<float>(i), 0.f},
                                BodyKind::Dynamic);
            c->GetComponent<Rigidbody>()->SetUseGravity(true);
            crates.push_back(c);
        }
        w.Step(120);
        std::vector<Vector3> out;
        for (GameObject* c : crates) out.push_back(c->transform().position());
        return out;
    };
    // Compared without a tolerance: the same inputs must give the same bits, not just a similar
    // pile.
    EXPECT_EQ(run(), run());
}

}  // namespace
