// Attractions in a small park: seat-gated admission, waking the queues when a
// full ride gets a seat back, ride times, and the seatless visitor.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/GameConfig.h"
#include "park/support/ParkScene.h"
#include "platform/core/Time.h"

namespace game {
namespace {

using test::ParkLayout;
using test::TestFacility;

// Two frames at 60 per second, about 0.033 s. Ride times are read between frames, so a measured
// time can miss the exact one by a little on either side.
constexpr float kFrameSlack = 2.f / 60.f;

class AttractionTest : public test::ParkScene {};

TEST_F(AttractionTest, AFullRideOneTwoOrFourRefusesItsHeadWhileRideFiveAdmitsItWithoutASeat) {
    struct Case {
        int facility;
        bool admits;
    } cases[] = {{1, false}, {2, false}, {4, false}, {5, true}};
    // Facilities are created before PostStart and in table order, because the checks below pair
    // facilities[i] with cases[i].
    for (const Case& c : cases) Facility(c.facility, 1);
    PostStart();
    std::vector<Tourist*> heads;
    for (size_t i = 0; i < std::size(cases); ++i) {
        TestFacility& f = facilities[i];
        // This visitor books but never plays, so the seat does not come back and ridesRunning
        // stays 0 for the whole test.
        f.facility->BookSeat(Visitor(ParkLayout::kCentre));  // someone already has the only seat
        ASSERT_TRUE(f.facility->freeSeats.empty());
        EXPECT_EQ(f.facility->CheckAllow(), cases[i].admits);
        Open(f);
        heads.push_back(Standing(f.paths[0], 0));
    }
    // Entries into the walk to the entry, per head: a seatless one that loops keeps coming back.
    std::vector<int> entries(heads.size(), 0);
    // Starting from Quene makes the first frame in Play count as an entry. Only changes into Play
    // are counted, so a long walk in that state is still one.
    std::vector<TouristState> last(heads.size(), TouristState::Quene);
    // The condition never becomes true, so the full five seconds run and the lambda serves to
    // sample the states on the way.
    RunUntil([&] {
        for (size_t i = 0; i < heads.size(); ++i) {
            if (heads[i]->state == TouristState::Play && last[i] != TouristState::Play) ++entries[i];
            last[i] = heads[i]->state;
        }
        return false;
    }, 5.f);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].facility);
        TestFacility& f = facilities[i];
        Tourist* head = heads[i];
        EXPECT_EQ(head->seatIdx, -1);
        EXPECT_EQ(f.facility->ridesRunning(), 0);
        if (cases[i].admits) {
            // The admitted head pays the full price without getting a seat. The refused ones pay
            // nothing and keep place 0.
            EXPECT_EQ(f.hub->billCount, GameConfig::BillsPerRide(cases[i].facility));
            EXPECT_EQ(entries[i], 1) << "into the ride once, then out through the exit";
        } else {
            EXPECT_EQ(f.hub->billCount, 0);
            EXPECT_EQ(f.paths[0]->At(0), head);
            EXPECT_EQ(head->queneOrderid, 0);
        }
    }
}

// Two queues share two seats. One rider from each fills the ride, then a new head in each is
// refused, so a single returned seat has two candidates.
TEST_F(AttractionTest, AFreedSeatOfAFullRideWakesOnlyTheFirstQueueWhoseHeadWaits) {
    TestFacility& ride = Facility(1, 2, 2);
    PostStart();
    Open(ride);
    Standing(ride.paths[0], 0);
    Standing(ride.paths[1], 0);
    ASSERT_TRUE(RunUntil([&] { return ride.facility->ridesRunning() == 2; }, 5.f));
    ASSERT_TRUE(ride.facility->freeSeats.empty());
    Tourist* wait0 = Standing(ride.paths[0], 0);
    Tourist* wait1 = Standing(ride.paths[1], 0);
    RunFor(0.5f);
    ASSERT_EQ(wait0->seatIdx, -1) << "refused while full";
    ASSERT_EQ(wait1->seatIdx, -1);

    // A booked seat does not count as a running ride until the visitor plays, so the count drops
    // below two even though the seat is taken again at once.
    ASSERT_TRUE(RunUntil([&] { return ride.facility->ridesRunning() < 2; }, 10.f));
    EXPECT_GE(wait0->seatIdx, 0) << "the first queue's head goes on";
    EXPECT_EQ(wait1->seatIdx, -1) << "the second still waits";
    EXPECT_EQ(ride.paths[1]->At(0), wait1);
}

TEST_F(AttractionTest, AFreedSeatGoesToAHeadStandingRefusedNotToOneStillWalkingUp) {
    TestFacility& ride = Facility(1, 2, 2);
    PostStart();
    Open(ride);
    Standing(ride.paths[0], 0);
    Standing(ride.paths[1], 0);
    ASSERT_TRUE(RunUntil([&] { return ride.facility->ridesRunning() == 2; }, 5.f));
    Tourist* refused = Standing(ride.paths[1], 0);
    ASSERT_EQ(refused->seatIdx, -1);
    // Listed at the head of the first queue but far off: it walks up while both rides end.
    SlotPath* first = ride.paths[0];
    platform::Vector3 head = first->places[0]->transform().position();
    // Set up by hand as a visitor that is already queuing, but 60 units away, so that both rides
    // can end before it arrives.
    Tourist* walking = Visitor(head + platform::Vector3(0.f, 0.f, 60.f));
    walking->currentPath = first;
    walking->arriveDistance = first->stopRadius;
    walking->SetAction(head, 0);
    // The path finds its head through this entry. Without it the first queue would look empty and
    // the choice between the two heads would not be tested.
    first->occupants[0] = walking;

    ASSERT_TRUE(RunUntil([&] { return ride.facility->ridesRunning() == 0; }, 10.f));
    ASSERT_NE(first->At(0), nullptr);
    // Guards the check that follows: had the walker already arrived, it would have been a fair
    // candidate for the seat too.
    ASSERT_FALSE(walking->agent->isStopped) << "still walking up";
    EXPECT_GE(refused->seatIdx, 0) << "the first freed seat went to the head that stood refused";
    ASSERT_TRUE(RunUntil([&] { return walking->seatIdx >= 0; }, 30.f)) << "the walker is served on arrival";
}

// The rider's parent marks the phases: the seat while riding, spawnNode once the ride is over. The
// time between the two must lie from RideSeconds to RideSeconds plus kRideSpread.
TEST_F(AttractionTest, ARideLastsItsTimeAndUpToTwoSecondsMore) {
    const int indices[] = {1, 2, 3};
    for (int index : indices) Facility(index, 1);
    PostStart();
    for (size_t i = 0; i < std::size(indices); ++i) {
        TestFacility& f = facilities[i];
        const float shortest = GameConfig::RideSeconds(indices[i]);
        SCOPED_TRACE(indices[i]);
        Tourist* rider = Visitor(f.facility->EnterNode->transform().position());
        // Booking comes before PlayGame, which puts the rider on the seat that was booked.
        f.facility->BookSeat(rider);
        ASSERT_EQ(rider->seatIdx, 0);
        f.facility->PlayGame(rider);
        ASSERT_EQ(rider->transform().parent(), &f.facility->PlayerStationseats[0]->transform());
        const float seated = platform::Time::time();
        ASSERT_TRUE(RunUntil([&] { return rider->transform().parent() == &park->spawnNode->transform(); }, 20.f));
        const float rode = platform::Time::time() - seated;
        EXPECT_GE(rode, shortest - kFrameSlack);
        EXPECT_LE(rode, shortest + FacilityPlay::Constants::kRideSpread + kFrameSlack);
        // Both halves of giving a seat back: index 0 is in the free list again and the rider no
        // longer holds it.
        EXPECT_EQ(f.facility->freeSeats, std::vector<int>{0});
        EXPECT_EQ(rider->seatIdx, -1);
    }
}

TEST_F(AttractionTest, ASeatlessVisitorAtTheEntryAsksOnAsAfterARideAndDoesNotComeBack) {
    TestFacility& ride = Facility(5, 0);
    PostStart();
    // Handles, not raw pointers, because some visitors leave the park and are destroyed during the
    // run. Their handles then give null.
    std::vector<platform::Handle<Tourist>> visitors;
    // Where a visitor goes after a ride is drawn by chance, so twenty of them make it very likely
    // that both the centre and the exit are taken.
    for (int i = 0; i < 20; ++i) {
        Tourist* v = Visitor(ride.facility->EnterNode->transform().position());
        v->currentPath = ride.paths[0];  // it came from the head of a ride queue
        ride.facility->BookSeat(v);
        ride.facility->PlayGame(v);
        visitors.push_back(v);
    }
    RunFor(3.f);
    for (const auto& handle : visitors) {
        Tourist* v = handle.get();
        if (!v) continue;  // left the park
        EXPECT_TRUE(v->currentPath.get() == centre || v->currentPath.get() == park->leaveNode.get());
        EXPECT_NE(v->state, TouristState::Play);
    }
    EXPECT_EQ(ride.facility->ridesRunning(), 0);
}

}  // namespace
}  // namespace game
