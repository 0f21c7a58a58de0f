// Colliders leaving the world while they overlap (disabled, deactivated,
// destroyed) end their trigger pairs at once with an exit on both sides that
// are still active, while the leaving collider is still readable. Callbacks
// may destroy, disable and switch anything during the dispatch.
#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

class ColliderLifetime : public ::testing::Test {
protected:
    EventList log;  // outlives the world, whose teardown still reports
    World w;
    GameObject* zone = nullptr;
    GameObject* bus = nullptr;

    void SetUp() override {
        zone = Box(&log, "zone", {0.f, 0.f, 0.f}, BodyKind::None, true, {4.f, 4.f, 4.f});
        bus = Box(&log, "bus", {0.f, 0.f, 0.f}, BodyKind::Kinematic);
        w.Step();
        ASSERT_EQ(Take(log).size(), 4u);  // enter and stay on both sides
    }
};

TEST_F(ColliderLifetime, DisabledColliderExitsAtOnceAndReentersWhenEnabled) {
    bus->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Take(log), (EventList{"1 zone exit bus", "1 bus exit zone"}));
    w.Step(2);
    EXPECT_TRUE(Take(log).empty());
    // The size stays readable while disabled.
    EXPECT_EQ(bus->GetComponent<BoxCollider>()->size, Vec3::one);
    bus->GetComponent<BoxCollider>()->SetEnabled(true);
    w.Step();
    EXPECT_EQ(Take(log), (EventList{"4 zone enter bus", "4 bus enter zone", "4 zone stay bus", "4 bus stay zone"}));
}

TEST_F(ColliderLifetime, DeactivatedObjectLeavesTheWorldWithAnExitToTheOtherSide) {
    int before = w.physics.worldObjectCount();
    bus->SetActive(false);
    EXPECT_EQ(Take(log), (EventList{"1 zone exit bus"}));
    EXPECT_FALSE(w.physics.InWorld(bus->GetComponent<Rigidbody>()));
    EXPECT_FALSE(w.physics.InWorld(bus->GetComponent<BoxCollider>()));
    w.Step();
    EXPECT_EQ(w.physics.worldObjectCount(), before - 1);
    EXPECT_TRUE(Physics::OverlapSphere(Vec3::zero, 0.1f, PhysicsLayers::kAllLayers, false).empty());
    bus->SetActive(true);
    w.Step();
    EXPECT_EQ(w.physics.worldObjectCount(), before);
    EXPECT_EQ(Take(log).size(), 4u);
}

TEST_F(ColliderLifetime, DestroyedObjectExitsBeforeItIsFreed) {
    Destroy(bus);
    w.Step();  // the frame's fixed step runs before the deferred destruction
    EXPECT_EQ(Take(log), (EventList{"1 zone exit bus"}));
    EXPECT_EQ(GameObject::Find("bus"), nullptr);
    w.Step();
    EXPECT_TRUE(Take(log).empty());
}

TEST_F(ColliderLifetime, DestroyedAtTheEndOfAFrameWithoutAStepStillExits) {
    Destroy(bus);
    w.engine.Frame(0.001f);  // no fixed step in this frame
    EXPECT_EQ(Take(log), (EventList{"1 zone exit bus"}));
}

TEST_F(ColliderLifetime, ImmediateDestructionExitsWithALivePointer) {
    DestroyImmediate(bus);
    EXPECT_EQ(Take(log), (EventList{"1 zone exit bus"}));
    w.Step();
    EXPECT_TRUE(Take(log).empty());
}

TEST_F(ColliderLifetime, DestroyedRigidbodyLeavesTheColliderStatic) {
    DestroyImmediate(bus->GetComponent<Rigidbody>());
    EXPECT_TRUE(Take(log).empty());
    w.Step();  // now a static pair: nothing to report, so the pair ends
    EXPECT_EQ(Take(log), (EventList{"2 zone exit bus", "2 bus exit zone"}));
    EXPECT_EQ(bus->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
}

TEST(ColliderDispatch, CallbacksMayDestroyDisableAndSwitchDuringTheDispatch) {
    EventList log;
    World w;
    GameObject* bus = Box(&log, "bus", {0.f, 0.f, 0.f}, BodyKind::Kinematic, false, {6.f, 1.f, 1.f});
    Box(&log, "t1", {-2.f, 0.f, 0.f}, BodyKind::None, true);
    Box(&log, "t2", {0.f, 0.f, 0.f}, BodyKind::None, true);
    Box(&log, "t3", {2.f, 0.f, 0.f}, BodyKind::Kinematic, true);
    bus->GetComponent<EventLog>()->react = [](const std::string& what, Collider* other) {
        if (what != "enter") return;
        const std::string n = other->gameObject()->name();  // a copy: t1 is freed below
        if (n == "t1") DestroyImmediate(other->gameObject());
        if (n == "t2") other->gameObject()->SetActive(false);
        if (n == "t3") other->SetTrigger(false);
    };
    w.Step();
    EXPECT_EQ(Take(log), (EventList{"1 bus enter t1", "1 bus exit t1",  // t1's own enter never came
                                    "1 bus enter t2", "1 bus exit t2",
                                    "1 bus enter t3", "1 t3 enter bus", "1 bus stay t3", "1 t3 stay bus"}));
    w.Step();
    EXPECT_EQ(Take(log), (EventList{"2 bus exit t3", "2 t3 exit bus", "2 bus hit t3", "2 t3 hit bus"}));
    EXPECT_EQ(GameObject::Find("t1"), nullptr);
}

TEST(ColliderDispatch, ACallbackMayDestroyItsOwnObject) {
    EventList log;
    World w;
    GameObject* zone = Box(&log, "zone", {0.f, 0.f, 0.f}, BodyKind::None, true);
    Box(&log, "bus", {0.f, 0.f, 0.f}, BodyKind::Kinematic);
    zone->GetComponent<EventLog>()->react = [zone](const std::string&, Collider*) { DestroyImmediate(zone); };
    w.Step();
    EXPECT_EQ(Take(log), (EventList{"1 zone enter bus", "1 bus exit zone"}));
    w.Step();
    EXPECT_TRUE(Take(log).empty());
}

}  // namespace
