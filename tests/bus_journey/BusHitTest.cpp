/*
 * Passes hand-made collisions to the bus and checks its reaction to the kind of obstacle: a light
 * hit slows it and may throw out a passenger, while a crash stops it, halts the journey, empties
 * the seats and shows the revive banner. Tests seat passengers, build an obstacle and call Hit,
 * which enters the bus's collision handler directly, so no bodies have to meet. A crashed bus is
 * replaced after four seconds unless a revive does so first. JourneyState::isHalted outlives a
 * scene, so a test that rebuilds the level must clear it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus_journey/AssignTrapType.h"
#include "bus_journey/CrowdAIBasketball.h"
#include "bus_journey/CrowdAlBulls.h"
#include "bus_journey/PeopleControl.h"
#include "bus_journey/support/JourneyTest.h"
#include "platform/physics/Collision.h"

namespace game {
namespace {

using platform::Vector3;

class BusHitTest : public test::JourneyTest {
protected:
    // Templates are registered before the scene that needs them is built. The step after
    // CreatScene lets the bus start, which makes its seats handle valid for Seat.
    BusHitTest() {
        test::RegisterTestTemplates();
        BuildScene();
        builder->CreatScene();
        Step();
        bus = CurrentBus();
    }

    // Seats a passenger without the run to the door: it is taken from the waiting ones, switched
    // on, marked as boarded and parented to the seats. The bus must have started.
    PeopleControl* Seat() {
        if (!bus->seats.Valid()) ADD_FAILURE() << "the bus has not started";
        PeopleControl* p = builder->TakeWaitingPassenger();
        p->gameObject()->SetActive(true);
        p->isSuccess = true;
        p->transform().SetParent(&bus->seats->transform(), false);
        return p;
    }
    int Seated() const { return bus->seats->transform().childCount(); }

    // An obstacle root with its kind, and one tagged part under it.
    platform::GameObject* Obstacle(TrapType kind, bool withBody = true) {
        platform::GameObject* root = platform::GameObject::Create("Obstacle");
        // The kind sits on the root while the tag and collider sit on the part, because the bus is
        // handed the part and looks for the kind on its parent.
        root->AddComponent<AssignTrapType>()->currentTrapType = kind;
        platform::GameObject* part = test::Child(root->transform(), "Part", bus->transform().position() + Vector3{0.f, 0.f, 4.f});
        part->SetTag("Trap");
        part->AddComponent<platform::BoxCollider>();
        if (withBody) part->AddComponent<platform::Rigidbody>();
        return part;
    }
    void Hit(platform::GameObject& part) {
        platform::Collision c;
        c.collider = part.GetComponent<platform::Collider>();
        // One contact at the part's centre. The part was placed 4 units along +z from the bus, so
        // the normal points back towards the bus.
        c.contacts.push_back({part.transform().position(), {0.f, 0.f, -1.f}});
        bus->OnCollisionEnter(c);
    }
    bool InPool(PeopleControl* p) const {
        return pools->FindPool<platform::Transform>("Peoples")->Contains(&p->transform());
    }

    Bus* bus = nullptr;
};

// What one kind of obstacle does to the bus. In a crash all passengers leave the seats, so
// throwsOne is meant for light hits and stays false there.
struct KindCase {
    TrapType kind;
    bool crash;
    bool throwsOne;       // the first seated passenger flies out
    bool goesAfterFour;   // the hit object is destroyed 4 s later
};

TEST_F(BusHitTest, EachKindSlowsTheBusAndEitherHitsLightlyOrCrashes) {
    const std::vector<KindCase> cases{
        {TrapType::Default, false, false, false},          {TrapType::BigAnimalTrap, false, true, false},
        {TrapType::SmallAnimalTrap, false, true, true},    {TrapType::PeoPleTrap, false, true, true},
        {TrapType::BuildingWreckTrap, false, true, true},  {TrapType::IndestructibleTrap, true, false, false},
        {TrapType::DisappearTrap, true, false, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A new level per kind, because a crash leaves its bus unusable for the next case.
        builder->CreatScene();
        Step();
        bus = CurrentBus();
        Seat();
        Seat();
        bus->currentSpeed = 15.f;
        platform::GameObject* part = Obstacle(c.kind);
        // The handle tells whether the obstacle still exists after the point where the raw pointer
        // may no longer be used.
        platform::Handle<platform::GameObject> handle(part);
        Hit(*part);
        EXPECT_EQ(bus->isCrashed, c.crash);
        EXPECT_EQ(JourneyState::isHalted, c.crash) << "a light hit never halts the journey";
        EXPECT_FLOAT_EQ(bus->currentSpeed, c.crash ? 0.f : 2.f);
        // Two were seated: a crash leaves 0, a light hit that throws one leaves 1, and the default
        // kind leaves both. After a crash both are recorded in lostPassengers, from which a revive
        // knows how many runners to bring back.
        EXPECT_EQ(Seated(), c.crash ? 0 : (c.throwsOne ? 1 : 2));
        EXPECT_EQ(bus->lostPassengers.size(), c.crash ? 2u : 0u);
        EXPECT_EQ(hud->ReviveUI->activeSelf(), c.crash);
        if (c.crash) {
            Step();
            EXPECT_FALSE(handle.Valid()) << "the crash takes the obstacle along";
            EXPECT_FALSE(bus->model->activeSelf());
        } else if (c.kind != TrapType::Default) {
            // Losing the tag makes the bus ignore this object from now on, so one obstacle cannot
            // strike twice.
            EXPECT_EQ(part->tag(), "Untagged");
        }
        if (c.goesAfterFour) {
            // 3.5 s falls before the four-second mark and 4.5 s after it, which pins the delay
            // from both sides.
            RunFor(3.5f);
            EXPECT_TRUE(handle.Valid());
            RunFor(1.f);
            EXPECT_FALSE(handle.Valid());
        }
        builder->RemoveScene();
        Step();
        // The crash set this flag and removing the scene does not clear it; left on, it would fail
        // the check of the next light hit.
        JourneyState::isHalted = false;
    }
}

TEST_F(BusHitTest, AHitOnATransformWithoutParentOrTagIsIgnored) {
    bus->currentSpeed = 15.f;
    // Tag and kind are right but there is no parent; the second object has a parent but no tag.
    // Both carry a kind that would crash the bus, so a missed check shows at once.
    platform::GameObject* loose = platform::GameObject::Create("Loose");
    loose->SetTag("Trap");
    loose->AddComponent<AssignTrapType>()->currentTrapType = TrapType::IndestructibleTrap;
    loose->AddComponent<platform::BoxCollider>();
    Hit(*loose);
    platform::GameObject* untagged = Obstacle(TrapType::IndestructibleTrap);
    untagged->SetTag("Untagged");
    Hit(*untagged);
    EXPECT_FLOAT_EQ(bus->currentSpeed, 15.f);
    EXPECT_FALSE(bus->isCrashed);
}

TEST_F(BusHitTest, ACrashAtPointFourIsReplacedAtZeroAndARevivePutsTheBusAtFourWithAsManyRunners) {
    bus->Init(4);
    Seat();
    Seat();
    Seat();
    Hit(*Obstacle(TrapType::IndestructibleTrap));
    // 3.9 s is just short of the replacement and 4.1 s just past it. The new bus starts at point
    // 0, not at the 4 where the old one crashed.
    RunFor(3.9f);
    EXPECT_EQ(CurrentBus(), bus);
    RunFor(0.2f);
    ASSERT_NE(CurrentBus(), bus);
    EXPECT_EQ(CurrentBus()->current, 0);
    EXPECT_FALSE(JourneyState::isHalted);

    bus = CurrentBus();
    bus->Init(4);
    Seat();
    Seat();
    Hit(*Obstacle(TrapType::DisappearTrap));
    // Read before the revive, because the crashed bus is replaced by the following step.
    Vector3 crashedAt = bus->transform().position();
    bus->ReviveAds();
    Step();
    Bus* revived = CurrentBus();
    ASSERT_NE(revived, bus);
    EXPECT_EQ(revived->current, 4);
    EXPECT_FALSE(JourneyState::isHalted);
    EXPECT_FALSE(hud->ReviveUI->activeSelf());
    int runners = 0;
    for (PeopleControl* p : engine->FindObjectsOfType<PeopleControl>()) {
        // Counts those running within one unit of the crash site, which leaves out people
        // elsewhere in the scene; two were seated, so two must run.
        if (p->IsMoving() && platform::V3::Distance(p->transform().position(), crashedAt) < 1.f) ++runners;
    }
    EXPECT_EQ(runners, 2);
    RunFor(5.f);
    EXPECT_EQ(CurrentBus(), revived) << "the revive cancelled the pending replacement";
}

TEST_F(BusHitTest, AShakeNeverClearsTheHaltOfACrashThatFollowedIt) {
    pointer.PressButton();
    RunFor(0.5f);
    // The light hit starts the shake, and the crash follows 0.1 s later while it still runs. The
    // end of the shake must leave the crash's halt in place.
    Hit(*Obstacle(TrapType::PeoPleTrap));
    RunFor(0.1f);
    Hit(*Obstacle(TrapType::IndestructibleTrap));
    Vector3 at = bus->transform().position();
    RunFor(2.f);  // well past the shake's end
    EXPECT_TRUE(JourneyState::isHalted);
    EXPECT_EQ(bus->transform().position(), at) << "the crashed bus stays where it crashed";
    EXPECT_FALSE(bus->isPressed);
    size_t lost = bus->lostPassengers.size();
    Hit(*Obstacle(TrapType::IndestructibleTrap));
    EXPECT_EQ(bus->lostPassengers.size(), lost) << "a crashed bus ignores further hits";
}

TEST_F(BusHitTest, AFinishedBusIgnoresHits) {
    // Set by hand in place of a drive to the end; the hit must then leave speed, seats and halt
    // untouched.
    bus->isFinished = true;
    bus->currentSpeed = 0.f;
    Seat();
    Hit(*Obstacle(TrapType::IndestructibleTrap));
    EXPECT_FALSE(bus->isCrashed);
    EXPECT_EQ(Seated(), 1);
    EXPECT_FALSE(JourneyState::isHalted);
}

TEST_F(BusHitTest, TheBannerGoesWithTheCrashedBusAndALateReviveLeavesTheReplacementAlone) {
    Seat();
    Hit(*Obstacle(TrapType::IndestructibleTrap));
    ASSERT_TRUE(hud->ReviveUI->activeSelf());
    platform::Handle<Bus> crashed(bus);
    // The replacement comes at the very moment the banner would time out.
    RunUntil([&] { return !crashed.Valid(); }, 5.f);
    EXPECT_FALSE(hud->ReviveUI->activeSelf());
    Bus* fresh = CurrentBus();
    bus = fresh;
    // The fresh bus has to start before Seat can use its seats.
    Step();
    Seat();
    fresh->ReviveAds();
    Step();
    EXPECT_EQ(CurrentBus(), fresh);
    EXPECT_EQ(Seated(), 1) << "a healthy bus keeps its passengers";
    hud->ReviveUI->SetActive(true);
    hud->ClickRevive();  // no crashed bus: the banner just goes
    EXPECT_FALSE(hud->ReviveUI->activeSelf());
}

TEST_F(BusHitTest, ABusDestroyedWithinFourSecondsReturnsItsThrownPassengerAndTakesItsHitObject) {
    PeopleControl* first = Seat();
    platform::GameObject* part = Obstacle(TrapType::PeoPleTrap);
    platform::Handle<platform::GameObject> hitObject(part);
    Hit(*part);
    // A thrown passenger has no parent, so destroying the bus does not take it along; the bus has
    // to give it back to the pool itself.
    ASSERT_EQ(first->transform().parent(), nullptr);
    RunFor(1.f);
    builder->CreateNewBusNow(0);
    Step();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(InPool(first));
    EXPECT_FALSE(hitObject.Valid());
    // Taken again, it must not be pooled a second time by anything left over.
    PeopleControl* again = builder->TakeWaitingPassenger();
    EXPECT_EQ(again, first);
    again->gameObject()->SetActive(true);
    // Five seconds pass the four-second mark of the first hit. A return still pending from then
    // would switch off a passenger that is in use again.
    RunFor(5.f);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_FALSE(InPool(again));
}

TEST_F(BusHitTest, AThrownPassengerStopsTakingItsSeat) {
    PeopleControl* p = builder->TakeWaitingPassenger();
    p->gameObject()->SetActive(true);
    // Close to the bus, so boarding takes a moment. The passenger becomes a child of the seats
    // while still moving to its place, and that is the state the hit must interrupt.
    p->transform().SetPosition(bus->transform().position() + Vector3{2.3f, 0.f, 2.f});
    p->StartMove(&bus->transform());
    ASSERT_TRUE(RunUntil([&] { return p->transform().parent() == &bus->seats->transform(); }, 3.f));
    ASSERT_TRUE(p->IsMoving());
    Hit(*Obstacle(TrapType::BuildingWreckTrap));
    // The move to the seat works towards a place under the seats; carried on after the throw,
    // without a parent, it would pull the passenger to the world's origin.
    EXPECT_FALSE(p->IsMoving());
    Vector3 at = p->transform().position();
    RunFor(0.5f);
    // Bounds the flight: in half a second the distance from the origin may grow by less than 50
    // units.
    EXPECT_LT(platform::V3::Distance(p->transform().position(), Vector3(0.f)),
              platform::V3::Distance(at, Vector3(0.f)) + 50.f);
    EXPECT_GT(platform::V3::Distance(p->transform().position(), Vector3(0.f)), 1.f) << "not dragged to the origin";
}

TEST_F(BusHitTest, MissingPiecesAreLoggedAndSkipped) {
    Seat();
    platform::GameObject* noKind = Obstacle(TrapType::Default);
    Destroy(noKind->transform().parent()->gameObject()->GetComponent<AssignTrapType>());
    // Destroy takes effect with the step, so the component is gone before the hit.
    Step();
    Hit(*noKind);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "without AssignTrapType"));
    // Throwing the wreck needs a rigid body, and the big animal of the next hit needs a herd
    // around it; in both cases the bus logs a warning and drives on.
    Hit(*Obstacle(TrapType::BuildingWreckTrap, false));
    EXPECT_TRUE(Logged(platform::LogType::Warning, "no rigid body"));
    Hit(*Obstacle(TrapType::BigAnimalTrap));
    EXPECT_TRUE(Logged(platform::LogType::Warning, "outside a herd"));
    EXPECT_FALSE(bus->isCrashed);
}

TEST_F(BusHitTest, TheReviveButtonRevivesOnlyTheBusThatCrashed) {
    Seat();
    Hit(*Obstacle(TrapType::IndestructibleTrap));
    hud->ClickRevive();  // no ads controller in this scene: nothing happens
    EXPECT_TRUE(Logged(platform::LogType::Warning, "no ads controller"));
    EXPECT_EQ(CurrentBus(), bus);
}

}  // namespace
}  // namespace game
