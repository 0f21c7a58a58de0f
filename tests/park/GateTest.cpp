// Queue triggers, doors and the ticket gate in a small park.
#include <gtest/gtest.h>

#include "park/support/ParkScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

using test::TestFacility;

// The tests call the trigger's enter and exit handlers directly with hand-made colliders instead
// of moving bodies into it, so they check the handlers' own decisions and do not depend on physics
// contacts.
class GateTest : public test::ParkScene {
protected:
    // Makes a new object on each call, so a test that compares checkPerson or sends the same
    // visitor out again has to keep the returned collider.
    platform::Collider* Body(const char* tag) {
        platform::GameObject* go = platform::GameObject::Create(std::string(tag) + " body");
        go->SetTag(tag);
        go->AddComponent<platform::Rigidbody>()->SetKinematic(true);
        return go->AddComponent<platform::BoxCollider>();
    }
    // The door opens by shrinking along x: closed is the larger value, which is why the quick-turn
    // test expects the width to grow on the way back.
    static float Width(Door* door) { return door->transform().localScale().x; }
};

TEST_F(GateTest, TheGateShowsItsClosedModelWhileLockedAndItsOpenOneOnceUnlocked) {
    TestFacility& gate = Facility(0, 0);
    auto* ticketGate = static_cast<TicketGate*>(gate.queues[0]);
    platform::GameObject* autoDoor = test::Child(ticketGate->transform(), "AutoDoor");
    platform::GameObject* open = test::Child(autoDoor->transform(), "Open");
    platform::GameObject* closed = test::Child(autoDoor->transform(), "Closed");
    ticketGate->autoDoor = autoDoor;
    PostStart();
    // The third row locks the gate again, to show that the models and the trigger object return to
    // their closed state.
    struct Case {
        bool unlocked;
    } cases[] = {{false}, {true}, {false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        ticketGate->SetUnlock(c.unlocked);
        EXPECT_EQ(open->activeSelf(), c.unlocked);
        EXPECT_EQ(closed->activeSelf(), !c.unlocked);
        EXPECT_EQ(gate.triggers[0]->gameObject()->activeSelf(), c.unlocked);
    }
    // Read after three SetUnlock calls: a path added on each call would give 3 here.
    EXPECT_EQ(park->ticketPaths.size(), 1u);
}

TEST_F(GateTest, ThePlayerInTheTriggerServesAndOpensTheDoorAndLeavingUndoesBoth) {
    TestFacility& ride = Facility(1, 2, 1, true);
    PostStart();
    // With false no staff takes over the queue. The staffed test calls Open(ride) and finds the
    // checker serving.
    Open(ride, false);
    SlotTrigger* trigger = ride.triggers[0];
    SlotPath* path = ride.paths[0];
    Door* door = ride.doors[0];
    platform::Collider* player = Body(ParkNames::kPlayerTag);

    trigger->OnTriggerEnter(Body("Untagged"));
    EXPECT_FALSE(path->passing) << "only the player serves";

    trigger->OnTriggerEnter(player);
    EXPECT_TRUE(path->passing);
    EXPECT_EQ(path->checkPerson.get(), player->gameObject());
    EXPECT_EQ(trigger->marker->color, SlotTrigger::Constants::kMarkerActive);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Width(door), Door::Constants::kOpenScale);

    trigger->OnTriggerExit(player);
    EXPECT_FALSE(path->passing);
    EXPECT_EQ(path->checkPerson.get(), nullptr);
    EXPECT_EQ(trigger->marker->color, SlotTrigger::Constants::kMarkerIdle);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Width(door), Door::Constants::kClosedScale);
}

TEST_F(GateTest, InAndOutQuicklyTheDoorTurnsBackFromWhereItIsAndTheFirstTweenStaysDead) {
    TestFacility& ride = Facility(1, 2, 1, true);
    PostStart();
    Door* door = ride.doors[0];
    door->DoTrigger();
    RunFor(Door::Constants::kSeconds / 2.f);
    const float halfway = Width(door);
    EXPECT_GT(halfway, 0.05f);
    EXPECT_LT(halfway, 0.95f);
    door->UndoTrigger();
    Step();
    EXPECT_GE(Width(door), halfway) << "from the current width, back toward closed";
    // Two full tween lengths: an opening tween still alive would have finished by now and left the
    // door at its open scale.
    RunFor(Door::Constants::kSeconds * 2.f);
    EXPECT_FLOAT_EQ(Width(door), Door::Constants::kClosedScale);
}

TEST_F(GateTest, AStaffedQueueIgnoresThePlayerForGood) {
    TestFacility& ride = Facility(1, 2, 1, true);
    PostStart();
    Open(ride);
    SlotTrigger* trigger = ride.triggers[0];
    platform::Collider* player = Body(ParkNames::kPlayerTag);
    RunFor(0.5f);
    trigger->OnTriggerEnter(player);
    trigger->OnTriggerExit(player);
    RunFor(0.5f);
    // Leaving is the telling step. At an unstaffed queue it clears both passing and checkPerson,
    // while here both must outlast the player's visit.
    EXPECT_TRUE(ride.paths[0]->passing);
    EXPECT_EQ(ride.paths[0]->checkPerson.get(), checker);
    EXPECT_EQ(trigger->marker->color, SlotTrigger::Constants::kMarkerIdle);
    EXPECT_FLOAT_EQ(Width(ride.doors[0]), Door::Constants::kOpenScale) << "as the staff left it";
}

}  // namespace
}  // namespace game
