// Trigger enter, stay (every step, the entry step included) and exit (the
// step after the separation), reported to both sides, for every pair kind in
// which at least one side has a rigid body.
#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

// The mover is the ball "a" that the test moves, the stand is the box "b" at the origin.
struct PairCase {
    const char* label;
    BodyKind moverBody;
    bool moverTrigger;
    BodyKind standBody;
    bool standTrigger;
};

// Each row needs a body on at least one side and a trigger on at least one side. Without a body
// the pair is silent, and two solids would report a collision instead of trigger events.
const PairCase kPairs[] = {
    {"kinematic solid into static trigger", BodyKind::Kinematic, false, BodyKind::None, true},
    {"kinematic trigger over static solid", BodyKind::Kinematic, true, BodyKind::None, false},
    {"kinematic solid into kinematic trigger", BodyKind::Kinematic, false, BodyKind::Kinematic, true},
    {"kinematic trigger over kinematic trigger", BodyKind::Kinematic, true, BodyKind::Kinematic, true},
    {"dynamic solid into static trigger", BodyKind::Dynamic, false, BodyKind::None, true},
    {"static trigger moved over kinematic solid", BodyKind::None, true, BodyKind::Kinematic, false},
};

// The lists are compared whole, so the order within a step is part of the contract: both enters
// come before both stays, and a is told before b. A new row must fit that order too.
TEST(TriggerEvents, EnterStayExitOnBothSidesForEveryPairKind) {
    for (const PairCase& c : kPairs) {
        SCOPED_TRACE(c.label);
        EventList log;
        World w;
        // Ball() leaves gravity off, so the dynamic mover also stays where the test puts it during
        // the stay steps.
        GameObject* a = Ball(&log, "a", {-5.f, 0.f, 0.f}, c.moverBody, c.moverTrigger);
        Box(&log, "b", {0.f, 0.f, 0.f}, c.standBody, c.standTrigger);
        w.Step();
        EXPECT_TRUE(Take(log).empty());

        a->transform().SetPosition({0.8f, 0.f, 0.f});  // overlaps by 0.2
        w.Step();
        EXPECT_EQ(Take(log), (EventList{"2 a enter b", "2 b enter a", "2 a stay b", "2 b stay a"}));
        w.Step(2);
        EXPECT_EQ(Take(log), (EventList{"3 a stay b", "3 b stay a", "4 a stay b", "4 b stay a"}));

        a->transform().SetPosition({1.02f, 0.f, 0.f});  // 0.02 clear of the box
        w.Step();
        // The exit arrives in the first step that finds the two apart, and that step has no stay.
        // The small gap of 0.02 makes sure that near misses don't count as an overlap.
        EXPECT_EQ(Take(log), (EventList{"5 a exit b", "5 b exit a"}));
        w.Step();
        EXPECT_TRUE(Take(log).empty());
    }
}

// Stands in for a character controller: moved by its own code, no body.
class SelfMovingCapsule : public CapsuleCollider {
protected:
    // This answer alone makes the collider count as the moving side of a pair, though its object
    // has no Rigidbody.
    bool actsAsKinematicBody() const override { return true; }
};

TEST(TriggerEvents, ASelfMovingColliderMeetsStaticTriggersLikeAKinematicBody) {
    EventList log;
    World w;
    auto* player = GameObject::Create("player");
    player->AddComponent<SelfMovingCapsule>();
    player->AddComponent<EventLog>(&log);
    player->transform().SetPosition({-5.f, 0.f, 0.f});
    Box(&log, "gate", Vec3::zero, BodyKind::None, true);
    w.Step();
    player->transform().SetPosition(Vec3::zero);
    w.Step();
    EXPECT_EQ(Take(log), (EventList{"2 player enter gate", "2 gate enter player", "2 player stay gate", "2 gate stay player"}));
}

// All three boxes overlap and two of them are triggers, yet neither resting nor moving by
// transform makes them report. A moved static trigger is heard only when the other side has a
// body, as in the last row of kPairs.
TEST(TriggerEvents, PairsWithoutAnyBodyReportNothing) {
    EventList log;
    World w;
    GameObject* a = Box(&log, "a", {0.f, 0.f, 0.f}, BodyKind::None, true);
    Box(&log, "b", {0.5f, 0.f, 0.f}, BodyKind::None, false);
    Box(&log, "c", {0.f, 0.5f, 0.f}, BodyKind::None, true);
    w.Step(2);
    a->transform().SetPosition({0.2f, 0.2f, 0.f});
    w.Step(2);
    EXPECT_TRUE(log.empty());
}

TEST(TriggerEvents, EveryComponentOnBothObjectsHearsTheEvent) {
    EventList log, second;
    World w;
    GameObject* a = Box(&log, "a", {0.f, 0.f, 0.f}, BodyKind::Kinematic);
    GameObject* b = Box(&log, "b", {0.5f, 0.f, 0.f}, BodyKind::None, true);
    // Both extra components write to one shared list, which shows the order across the objects:
    // a's enter, b's enter, then the stays.
    a->AddComponent<EventLog>(&second);
    b->AddComponent<EventLog>(&second);
    w.Step();
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(second, (EventList{"1 a enter b", "1 b enter a", "1 a stay b", "1 b stay a"}));
}

TEST(TriggerEvents, DisabledAndInactiveComponentsHearNothing) {
    EventList log, muted;
    World w;
    Box(&log, "a", {0.f, 0.f, 0.f}, BodyKind::Kinematic);
    GameObject* b = Box(&log, "b", {0.5f, 0.f, 0.f}, BodyKind::None, true);
    // Only this one component is disabled. The enabled EventLog on the same object must still hear
    // its events, hence the four entries below: enter and stay for each side.
    b->AddComponent<EventLog>(&muted)->SetEnabled(false);
    w.Step();
    EXPECT_TRUE(muted.empty());
    EXPECT_EQ(log.size(), 4u);
}

TEST(TriggerEvents, CompoundPartsReportTheirOwnCollider) {
    EventList log;
    World w;
    GameObject* bus = Box(&log, "bus", {0.f, 0.f, 0.f}, BodyKind::Kinematic);
    auto* rear = bus->AddComponent<BoxCollider>();
    // The gate spans z -3.25 to -2.75, so it overlaps this second box only; the first one ends at
    // z -0.5.
    rear->center = {0.f, 0.f, -3.f};
    Box(&log, "gate", {0.f, 0.f, -3.f}, BodyKind::None, true, {2.f, 2.f, 0.5f});
    Collider* seen = nullptr;
    bus->GetComponent<EventLog>()->react = [&](const std::string&, Collider* other) { seen = other; };
    GameObject* gate = GameObject::Find("gate");
    // The check runs inside the dispatch, where the collider is at hand. The comparison of the log
    // further down proves that the gate's enter arrived, so the check can't be passed over
    // unnoticed.
    gate->GetComponent<EventLog>()->react = [&](const std::string& what, Collider* other) {
        if (what == "enter") {
            EXPECT_EQ(other, rear);
        }
    };
    w.Step();
    EXPECT_EQ(Take(log), (EventList{"1 bus enter gate", "1 gate enter bus", "1 bus stay gate", "1 gate stay bus"}));
    EXPECT_EQ(seen, gate->GetComponent<BoxCollider>());
}

TEST(TriggerEvents, ChildColliderReportsToItsObjectAndItsBodysObject) {
    EventList log;
    World w;
    GameObject* car = GameObject::Create("car");
    AddBody(car, BodyKind::Kinematic);
    car->AddComponent<EventLog>(&log);
    GameObject* wheel = Ball(&log, "wheel", {0.f, 0.f, 0.f});
    wheel->transform().SetParent(&car->transform());
    Box(&log, "zone", {0.f, 0.f, 0.f}, BodyKind::None, true);
    w.Step();
    // The wheel has no body of its own and belongs to the nearest one above it, the car's.
    EXPECT_EQ(wheel->GetComponent<SphereCollider>()->attachedRigidbody(), car->GetComponent<Rigidbody>());
    // Three entries per event and not four: the wheel's object and the body's object are both
    // told, while the zone hears once, with the wheel's collider as the other side.
    EXPECT_EQ(Take(log), (EventList{"1 wheel enter zone", "1 car enter zone", "1 zone enter wheel", "1 wheel stay zone",
                                    "1 car stay zone", "1 zone stay wheel"}));
    // The child follows its moving parent.
    car->transform().SetPosition({0.f, 5.f, 0.f});
    w.Step();
    EXPECT_EQ(Take(log), (EventList{"2 wheel exit zone", "2 car exit zone", "2 zone exit wheel"}));
}

// A start zone hung under an obstacle's own kinematic trigger body, as a
// helicopter standing on the road carries it: a kinematic solid driving in
// must be heard by the zone, also after both stood still for a while.
TEST(TriggerEvents, AZoneUnderAKinematicTriggerBodyHearsAKinematicSolidDriveIn) {
    for (int restSteps : {1, 20}) {
        SCOPED_TRACE(restSteps);
        EventList log;
        World w;
        GameObject* obstacle = Box(nullptr, "obstacle", {0.f, 0.f, 0.f}, BodyKind::Kinematic, true, {3.f, 2.f, 5.f});
        GameObject* zone = Box(&log, "zone", {0.f, 0.f, -10.f}, BodyKind::None, false, {12.f, 4.f, 4.f});
        zone->transform().SetParent(&obstacle->transform());
        // Only the zone has a log, so whatever is logged is something the zone heard. The bus's
        // front starts at z -26.5 and the zone begins at z -12.
        GameObject* bus = Box(nullptr, "bus", {0.f, 0.f, -30.f}, BodyKind::Kinematic, false, {2.5f, 3.f, 7.f});
        w.Step();
        zone->GetComponent<BoxCollider>()->SetTrigger(true);  // the zone's own start makes it a trigger
        w.Step(restSteps);
        EXPECT_TRUE(Take(log).empty());
        // The gap of 14.5 takes about 30 steps of 0.5, so the limit of 40 leaves some room while
        // still ending the loop if no event comes. It stops at the first event, which keeps that
        // one at the front of the log.
        for (int i = 0; i < 40 && log.empty(); ++i) {
            bus->transform().SetPosition(bus->transform().position() + Vector3{0.f, 0.f, 0.5f});
            w.Step();
        }
        ASSERT_FALSE(log.empty());
        // Cuts off the step number, which differs between the two rest lengths.
        EXPECT_EQ(log.front().substr(log.front().find(' ') + 1), "zone enter bus");
    }
}

TEST(TriggerEvents, TriggerTurnedSolidReportsACollisionAtTheNextStep) {
    // The bus's rule: a trap trigger touched once becomes solid and movable.
    EventList log;
    World w;
    GameObject* bus = Box(&log, "bus", {-5.f, 0.f, 0.f}, BodyKind::Kinematic);
    GameObject* trap = Box(&log, "trap", {0.f, 0.f, 0.f}, BodyKind::Kinematic, true);
    // Changes the trap in the middle of the dispatch, on the bus's enter. The trap has a body, so
    // attachedRigidbody can be used here without a check.
    bus->GetComponent<EventLog>()->react = [](const std::string& what, Collider* other) {
        if (what != "enter") return;
        other->SetTrigger(false);
        other->attachedRigidbody()->SetKinematic(false);
    };
    w.Step();
    bus->transform().SetPosition({-0.9f, 0.f, 0.f});
    w.Step();
    // The change made during the first event doesn't cut the step short: the trap's enter and both
    // stays are still delivered as for a trigger.
    EXPECT_EQ(Take(log), (EventList{"2 bus enter trap", "2 trap enter bus", "2 bus stay trap", "2 trap stay bus"}));
    w.Step();
    // The world sees the new state one step later. The trigger pair ends with its exits first,
    // then the same overlap is reported as a collision.
    EXPECT_EQ(Take(log), (EventList{"3 bus exit trap", "3 trap exit bus", "3 bus hit trap", "3 trap hit bus"}));
    EXPECT_FALSE(trap->GetComponent<Rigidbody>()->isKinematic());
    w.Step();
    EXPECT_TRUE(Take(log).empty());  // one collision, not one per step
}

TEST(TriggerEvents, SolidTurnedTriggerEntersAtTheNextStep) {
    EventList log;
    World w;
    Box(&log, "a", {0.f, 0.f, 0.f}, BodyKind::Kinematic);
    GameObject* b = Box(&log, "b", {0.5f, 0.f, 0.f}, BodyKind::Kinematic);
    w.Step();
    // Two kinematic solids that overlap do report a collision. Its end leaves no line in the next
    // step, because EventLog handles only the enter event of collisions.
    EXPECT_EQ(Take(log), (EventList{"1 a hit b", "1 b hit a"}));
    b->GetComponent<BoxCollider>()->SetTrigger(true);
    w.Step();
    EXPECT_EQ(Take(log), (EventList{"2 a enter b", "2 b enter a", "2 a stay b", "2 b stay a"}));
}

}  // namespace
