// Queue paths in a small park: refusing at a taken tail, walking on to the
// frontmost free place, the half-second ripple, serving the head only with a
// checker and only once while its bills fly, and the crowd murmur.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/GameConfig.h"
#include "park/support/ParkScene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

using test::ParkLayout;
using test::TestFacility;

// Two frames at 60 per second, about 0.033 s. Step times are sampled in a polled condition, so
// each reading can lag the real step, and a difference takes in the lag of two readings.
constexpr float kFrameSlack = 2.f / 60.f;

class QueuePathTest : public test::ParkScene {
protected:
    // There is no range check: place must lie in 0 to kPlaces - 1, since a negative value becomes
    // a huge index after the cast.
    platform::Vector3 PlacePos(SlotPath* path, int place) { return path->places[static_cast<size_t>(place)]->transform().position(); }
    // The tests hand this collider straight to OnTriggerEnter and OnTriggerExit, so where it
    // stands does not matter, only its tag. The kinematic body keeps physics from moving it.
    platform::Collider* PlayerCollider() {
        platform::GameObject* go = platform::GameObject::Create("Player body");
        go->SetTag(ParkNames::kPlayerTag);
        go->AddComponent<platform::Rigidbody>()->SetKinematic(true);
        return go->AddComponent<platform::BoxCollider>();
    }
};

TEST_F(QueuePathTest, AQueueWithItsTailTakenRefusesAndAVisitorSentAnywayGoesBackToItsCrowd) {
    TestFacility& gate = Facility(0, 0);
    PostStart();
    SlotPath* path = gate.paths[0];
    EXPECT_TRUE(path->CheckQueneWait());
    std::vector<Tourist*> queued;
    // Filled front to back, so the index in queued equals the place number. The last loop of the
    // test relies on that.
    for (int p = 0; p < ParkLayout::kPlaces; ++p) queued.push_back(Standing(path, p));
    EXPECT_FALSE(path->CheckQueneWait());
    EXPECT_TRUE(wait->CheckQueneWait()) << "a crowd path never refuses";

    Tourist* extra = Visitor(ParkLayout::kWait);
    // SetTarget is called without asking CheckQueneWait first. The full path must then turn the
    // visitor down itself: it ends on the wait path with a negative queneOrderid, at the back of
    // waitingTourists, and no queued visitor is displaced.
    extra->SetTarget(path);
    EXPECT_EQ(extra->currentPath.get(), wait);
    EXPECT_LT(extra->queneOrderid, 0);
    // Must be an ASSERT, because back() on an empty container is undefined.
    ASSERT_FALSE(park->waitingTourists.empty());
    EXPECT_EQ(park->waitingTourists.back().get(), extra);
    for (int p = 0; p < ParkLayout::kPlaces; ++p) EXPECT_EQ(path->At(p), queued[static_cast<size_t>(p)]);
}

TEST_F(QueuePathTest, AVisitorSentToTheTailWalksOnToTheFrontmostFreePlaceWithoutStopping) {
    TestFacility& gate = Facility(0, 0);
    PostStart();
    SlotPath* path = gate.paths[0];
    Tourist* head = Standing(path, 0);  // no checker: the head stands and waits
    ASSERT_TRUE(head->agent->isStopped);

    Tourist* walker = Visitor(PlacePos(path, 4) + platform::Vector3(0.f, 0.f, 8.f));
    walker->SetTarget(path);
    // The walker books place 4 at once, although 1 to 3 are free as well. It moves up while
    // walking, so the number read here is not the one it ends with.
    EXPECT_EQ(walker->queneOrderid, 4);
    platform::Vector3 firstStop{1e6f};
    // The run ends at the first frame in which the agent is stopped, so firstStop is its first
    // halt. Pausing at place 4, 3 or 2 on the way would end the run there and fail the distance
    // check against place 1.
    ASSERT_TRUE(RunUntil([&] {
        if (walker->agent->isStopped) firstStop = walker->transform().position();
        return walker->agent->isStopped;
    }, 10.f));
    EXPECT_LE(platform::V3::Distance(firstStop, PlacePos(path, 1)), SlotPath::Constants::kQueueStopRadius + 0.01f);
    EXPECT_EQ(walker->queneOrderid, 1);
    EXPECT_EQ(path->At(1), walker);
    // Each place booked on the way must be given back; one left behind would block the visitors
    // who come later.
    for (int p = 2; p < ParkLayout::kPlaces; ++p) EXPECT_EQ(path->At(p), nullptr);
    EXPECT_EQ(path->At(0), head);
}

TEST_F(QueuePathTest, WhenTheHeadLeavesEachVisitorStepsUpHalfASecondAfterTheOneAheadAndTheFreedTailCallsTheNextVisitor) {
    TestFacility& gate = Facility(0, 0);
    PostStart();
    Open(gate, false);
    SlotPath* path = gate.paths[0];
    std::vector<Tourist*> queued;
    for (int p = 0; p < ParkLayout::kPlaces; ++p) queued.push_back(Standing(path, p));
    Tourist* waiting = Visitor(ParkLayout::kWait);
    // Handing the visitor to the park must not move it while the queue has no free place. It
    // becomes the one called up at the end of the test.
    park->GetPeople(waiting);
    RunFor(1.f);
    ASSERT_EQ(waiting->currentPath.get(), wait) << "every ticket queue is full";

    // The player serves the head, then walks off while its bill is still flying.
    platform::Collider* player = PlayerCollider();
    gate.triggers[0]->OnTriggerEnter(player);
    ASSERT_EQ(path->InService(), queued[0]);
    // Leaving takes the checker away but does not cancel the payment under way: InService must
    // still run out, with exactly one ride's bills counted.
    gate.triggers[0]->OnTriggerExit(player);
    ASSERT_TRUE(RunUntil([&] { return !path->InService(); }, 3.f));
    EXPECT_EQ(gate.hub->billCount, GameConfig::BillsPerRide(0)) << "a visitor already paying finishes";
    // Reference time for the first step. The visitor at place 1 is measured from here, the others
    // from the visitor ahead of them.
    const float paid = platform::Time::time();

    // A value of -1 means not stepped yet, so only the first frame at the new place is recorded. A
    // visitor that never moved keeps -1 and fails the time check below. Entry 0 belongs to the
    // served head and is not used.
    std::vector<float> stepped(queued.size(), -1.f);
    ASSERT_TRUE(RunUntil([&] {
        for (size_t k = 1; k < queued.size(); ++k) {
            if (stepped[k] < 0.f && queued[k]->queneOrderid == static_cast<int>(k) - 1) stepped[k] = platform::Time::time();
        }
        // The waiting visitor can join only after the tail is free, which is the last step of the
        // ripple, so the other times have been taken by then.
        return waiting->currentPath.get() == path;
    }, 10.f));
    float previous = paid;
    for (size_t k = 1; k < queued.size(); ++k) {
        SCOPED_TRACE(k);
        // With a delay of half a second, visitor 1 steps at paid + 0.5 and visitor 2 at paid +
        // 1.0. Comparing neighbours keeps the frame error from adding up along the queue.
        EXPECT_NEAR(stepped[k] - previous, SlotPath::Constants::kStepDelay, kFrameSlack);
        previous = stepped[k];
    }
    EXPECT_EQ(waiting->queneOrderid, ParkLayout::kPlaces - 1);
    EXPECT_EQ(path->At(ParkLayout::kPlaces - 1), waiting);
    EXPECT_EQ(gate.hub->billCount, GameConfig::BillsPerRide(0)) << "nobody served after the player left";
}

TEST_F(QueuePathTest, TheHeadIsServedOnlyWithACheckerAndOnceWhileItsBillsFly) {
    struct Case {
        int facility;
        int seats;
    } cases[] = {{0, 0}, {1, 2}};
    // Both facilities are built before PostStart, and in the order of cases, because the loop
    // below pairs facilities[i] with cases[i].
    for (const Case& c : cases) Facility(c.facility, c.seats);
    PostStart();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].facility);
        TestFacility& f = facilities[i];
        Open(f, false);
        SlotPath* path = f.paths[0];
        Tourist* head = Standing(path, 0);
        RunFor(1.f);
        EXPECT_EQ(f.hub->billCount, 0) << "no checker, no service";
        EXPECT_EQ(head->queneOrderid, 0);
        // A standing head is not enough: CheckPassWait needs somebody to do the checking too.
        EXPECT_FALSE(path->CheckPassWait()) << "nobody to check";

        f.triggers[0]->HireStaff(checker);
        ASSERT_EQ(path->InService(), head) << "served at once";
        // Read after the service began, so the head's own booking is already taken off. The three
        // retries below must leave this number alone.
        const size_t seatsLeft = f.facility->freeSeats.size();
        // Everything that re-tries the head while its payment is in flight.
        EXPECT_FALSE(path->CheckPassWait());
        path->StartPass();
        f.triggers[0]->HireStaff(checker);
        EXPECT_EQ(f.facility->freeSeats.size(), seatsLeft) << "one seat booked";

        ASSERT_TRUE(RunUntil([&] { return !path->InService(); }, 5.f));
        // The extra second gives a wrongly started second payment time to land and show up in
        // billCount.
        RunFor(1.f);
        EXPECT_EQ(f.hub->billCount, GameConfig::BillsPerRide(cases[i].facility)) << "paid once";
        EXPECT_NE(path->At(0), head);
        for (int p = 0; p < ParkLayout::kPlaces; ++p) EXPECT_NE(path->At(p), head);
    }
}

TEST_F(QueuePathTest, ALandingPaymentFreesTheHeadPlaceOnlyWhileItStillHoldsThePayer) {
    TestFacility& gate = Facility(0, 0);
    PostStart();
    Open(gate, false);
    SlotPath* path = gate.paths[0];
    Tourist* payer = Standing(path, 0);
    gate.triggers[0]->HireStaff(checker);
    ASSERT_EQ(path->InService(), payer);
    path->passing = false;  // the newcomer below is not served itself
    // The payer disappears while its payment is in flight. The Step lets the destruction take
    // effect, so place 0 is empty when the newcomer takes it.
    platform::Destroy(payer->gameObject());
    Step();
    Tourist* newcomer = Standing(path, 0);
    ASSERT_TRUE(RunUntil([&] { return !path->InService(); }, 3.f));
    // Two more frames, so that a payment clearing place 0 without checking who holds it would be
    // seen to throw the newcomer out.
    Step(2);
    EXPECT_EQ(path->At(0), newcomer);
    EXPECT_EQ(newcomer->queneOrderid, 0);
}

TEST_F(QueuePathTest, TheCrowdMurmurIsSilentUpToThreeAndFullAboveTwentyThree) {
    // The volumes follow (count - 3) / 20, held between 0 and 1: 4 visitors give 0.05, 13 give
    // 0.5, 23 give 1, and 200 would give 9.85 but stays at 1.
    struct Case {
        int count;
        float volume;
    } cases[] = {{0, 0.f}, {3, 0.f}, {4, 0.05f}, {13, 0.5f}, {23, 1.f}, {24, 1.f}, {200, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_FLOAT_EQ(CrowdPath::VolumeFor(c.count), c.volume);
        wait->SetSound(c.count);
        EXPECT_FLOAT_EQ(wait->sound->volume(), c.volume);
    }
}

TEST_F(QueuePathTest, ACrowdCountsOnlyTheVisitorsStillStandingThere) {
    PostStart();
    std::vector<Tourist*> crowd;
    for (int i = 0; i < 6; ++i) {
        crowd.push_back(Visitor(ParkLayout::kWait));
        crowd.back()->SetTarget(wait);
    }
    // Three ways of leaving: destroyed, sent to another path, and told to leave. Of six visitors
    // three remain, and the late one makes four.
    platform::Destroy(crowd[0]->gameObject());
    crowd[1]->SetTarget(centre);
    crowd[2]->SetLeave();
    Step();
    Tourist* late = Visitor(ParkLayout::kWait);
    late->SetTarget(wait);
    EXPECT_EQ(wait->occupants.size(), 4u);
    EXPECT_EQ(wait->occupants.back().get(), late);
}

}  // namespace
}  // namespace game
