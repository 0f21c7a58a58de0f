// The park coordinator in a small park: restoring visitors from the profile,
// choosing the next path for each stage, the leave chances, sending free
// visitors home, and a start posted twice.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/GameConfig.h"
#include "park/support/ParkScene.h"

namespace game {
namespace {

using test::ParkLayout;
using test::TestFacility;

class CoordinatorTest : public test::ParkScene {
protected:
    NewProfile& Profile() { return *NewProfile::Instance(); }
    // A visitor free at a crowd and listed there.
    Tourist* FreeAt(CrowdPath* crowd, std::vector<platform::Handle<Tourist>>& list) {
        Tourist* t = Visitor(crowd->transform().position());
        // Being in the list is not enough: a listed visitor whose path is a different one is
        // treated as moved on and is skipped.
        t->SetTarget(crowd);
        list.emplace_back(t);
        return t;
    }
};

// stored goes into the profile before the start. The other numbers are expected after it, and
// waiting and centre always add up to visitors.
struct RestoreCase {
    int stored;
    bool inPark;
    int visitors, waiting, centre;
};

class RestoreTest : public CoordinatorTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreTest, TheProfileCountIsCappedAndSplitBetweenArrivalAreaAndCentre) {
    const RestoreCase& c = GetParam();
    Profile().PeopletotaltCount(c.stored);
    Profile().InPark(c.inPark);
    PostStart();
    EXPECT_EQ(Profile().PeopletotaltCount(), c.visitors) << "the cap is stored back";
    EXPECT_EQ(park->spawnNode->transform().childCount(), c.visitors);
    EXPECT_EQ(static_cast<int>(park->waitingTourists.size()), c.waiting);
    EXPECT_EQ(static_cast<int>(park->centerTourists.size()), c.centre);
    for (const auto& t : park->waitingTourists) EXPECT_EQ(t->currentPath.get(), wait);
    for (const auto& t : park->centerTourists) EXPECT_EQ(t->currentPath.get(), centre);
    // The crowd's sound follows its size, so restoring visitors has to set the volume as well as
    // fill the lists.
    EXPECT_FLOAT_EQ(wait->sound->volume(), CrowdPath::VolumeFor(c.waiting));
    EXPECT_FLOAT_EQ(centre->sound->volume(), CrowdPath::VolumeFor(c.centre));
    EXPECT_FALSE(Logged(platform::LogType::Error, "visitor template"));
}

// In the park, 130 is cut to 100, of which 20 wait and 80 go to the centre, and 25 splits into 20
// and 5. Outside a visit the arrival area stays empty and all 25 are in the centre.
INSTANTIATE_TEST_SUITE_P(Counts, RestoreTest,
                         ::testing::Values(RestoreCase{0, true, 0, 0, 0}, RestoreCase{130, true, 100, 20, 80},
                                           RestoreCase{25, true, 25, 20, 5}, RestoreCase{25, false, 25, 0, 25}));

TEST_F(CoordinatorTest, ASecondStartSpawnsNoMoreVisitorsAndAddsNoPlacesSeatsOrSavedMoney) {
    Profile().PeopletotaltCount(3);
    // Ten bills' worth of saved money, stored before the start that turns it into bills. A second
    // start that loaded it again would show 20.
    Profile().SetMoneyRemain(1, 10 * GameConfig::moneyPerBill);
    TestFacility& ride = Facility(1, 2);
    PostStart();
    PostStart();
    EXPECT_EQ(park->spawnNode->transform().childCount(), 3);
    EXPECT_EQ(park->waitingTourists.size(), 3u);
    EXPECT_EQ(ride.facility->freeSeats.size(), 2u);
    EXPECT_EQ(ride.paths[0]->places.size(), static_cast<size_t>(ParkLayout::kPlaces));
    EXPECT_EQ(ride.paths[0]->occupants.size(), static_cast<size_t>(ParkLayout::kPlaces));
    EXPECT_EQ(ride.hub->billCount, 10);
    Open(ride);
    Open(ride);
    EXPECT_EQ(park->attractionPaths.size(), 1u) << "a path is registered once";
}

// Asks for the next path again and again for one visitor while facilities open one by one. The
// questions have effects: some list the visitor in the centre, and the exit stage changes its
// state.
TEST_F(CoordinatorTest, EachStageLeadsWhereItShould) {
    TestFacility& gate = Facility(0, 0);
    TestFacility& ride = Facility(2, 2);
    TestFacility& store = Facility(3, 0);
    PostStart();
    Tourist* v = Visitor(ParkLayout::kWait);
    using Types = SlotPath::Types;
    // Nothing unlocked yet.
    EXPECT_EQ(park->GetNextTarget(Types::kArrival, v), nullptr) << "stays in the arrival area";
    EXPECT_EQ(park->GetNextTarget(Types::kCentre, v), nullptr) << "stays in the centre";
    EXPECT_EQ(park->GetNextTarget(Types::kTicket, v), centre);
    ASSERT_FALSE(park->centerTourists.empty());
    EXPECT_EQ(park->centerTourists.back().get(), v);
    EXPECT_EQ(park->GetNextTarget(Types::kRide, v), park->playNode.get());

    Open(gate, false);
    Open(store, false);
    EXPECT_EQ(park->GetNextTarget(Types::kArrival, v), gate.paths[0]);
    EXPECT_EQ(park->GetNextTarget(Types::kTicket, v), store.paths[0]);
    // The active balloon object is what counts as carrying one, and it sends the visitor past the
    // open store.
    v->balloon->SetActive(true);
    EXPECT_EQ(park->GetNextTarget(Types::kTicket, v), centre) << "one balloon is enough";
    Open(ride, false);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(park->GetNextTarget(Types::kCentre, v), ride.paths[0]);

    // The only ticket queue is filled to its last place. With no place left, the visitor gets no
    // path and stays in the arrival area.
    for (int p = 0; p < ParkLayout::kPlaces; ++p) Standing(gate.paths[0], p);
    EXPECT_EQ(park->GetNextTarget(Types::kArrival, v), nullptr) << "every ticket queue full";

    // No path follows the exit stage. The null comes with the Leave state, which is what tells it
    // apart from staying put.
    EXPECT_EQ(park->GetNextTarget(Types::kExit, v), nullptr);
    EXPECT_EQ(v->state, TouristState::Leave);
}

TEST_F(CoordinatorTest, AfterTheBalloonStoreOneInFiveLeavesAndAfterARideOneInTwoEachCountedDownAtOnce) {
    struct Case {
        int stage;
        double chance;
    } cases[] = {{SlotPath::Types::kBalloon, 0.2}, {SlotPath::Types::kPlay, 0.5}};
    PostStart();
    Tourist* v = Visitor(ParkLayout::kCentre);
    constexpr int kDraws = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Set to the number of draws so the count cannot reach zero on the way: 400 leaving out of
        // 2000 must leave exactly 1600.
        Profile().PeopletotaltCount(kDraws);
        int left = 0;
        for (int i = 0; i < kDraws; ++i) {
            SlotPath* next = park->GetNextTarget(c.stage, v);
            if (next == park->leaveNode.get()) {
                ++left;
            } else {
                EXPECT_EQ(next, centre);
            }
        }
        // Returns to the centre can list the same visitor over and over, so the list is emptied
        // before the next stage.
        park->centerTourists.clear();
        // For a chance of 0.2 this accepts about 300 to 500 of 2000. The spread of such a draw is
        // roughly 0.01, so a chance failure is very unlikely.
        EXPECT_NEAR(static_cast<double>(left) / kDraws, c.chance, 0.05);
        EXPECT_EQ(Profile().PeopletotaltCount(), kDraws - left);
    }
}

TEST_F(CoordinatorTest, ClosingTheParkSendsFreeOrdinaryVisitorsHomeOnceKeepsAFreeVipAndLeavesTheQueuedOnes) {
    TestFacility& gate = Facility(0, 0);
    PostStart();
    Open(gate, false);
    Tourist* queuedVip = Visitor(ParkLayout::kWait);
    queuedVip->isVIP = true;
    park->waitingTourists.emplace_back(queuedVip);
    // Its entry in the waiting list stays behind when it moves to the gate's queue. Closing drops
    // that entry but must not touch the visitor.
    queuedVip->SetTarget(gate.paths[0]);
    Tourist* freeVip = FreeAt(wait, park->waitingTourists);
    freeVip->isVIP = true;
    Tourist* ordinary = FreeAt(wait, park->waitingTourists);
    park->waitingTourists.emplace_back(ordinary);  // listed twice
    park->centerTourists.emplace_back(ordinary);   // and in the other list
    Tourist* inCentre = FreeAt(centre, park->centerTourists);
    Profile().PeopletotaltCount(10);

    park->EndPark();
    // Ten less two visitors. Counting the list entries would give 6, as the ordinary visitor is
    // listed three times and the one in the centre once.
    EXPECT_EQ(Profile().PeopletotaltCount(), 8) << "the ordinary visitor and the one in the centre, once each";
    ASSERT_EQ(park->waitingTourists.size(), 1u);
    EXPECT_EQ(park->waitingTourists[0].get(), freeVip);
    EXPECT_TRUE(park->centerTourists.empty());
    EXPECT_EQ(ordinary->state, TouristState::Leave);
    EXPECT_EQ(inCentre->state, TouristState::Leave);
    EXPECT_NE(freeVip->state, TouristState::Leave);
    EXPECT_EQ(queuedVip->currentPath.get(), gate.paths[0]) << "goes on queuing";
    EXPECT_NE(queuedVip->state, TouristState::Leave);
    // After a frame the two who left are gone from spawnNode, and the two VIPs remain.
    Step();
    EXPECT_EQ(park->spawnNode->transform().childCount(), 2);
}

TEST_F(CoordinatorTest, TheVisitorCountNeverGoesBelowZero) {
    PostStart();
    Tourist* v = FreeAt(wait, park->waitingTourists);
    // The count is 0 although a visitor is present, so subtracting without a floor would give -1
    // when the park closes.
    Profile().PeopletotaltCount(0);
    park->EndPark();
    EXPECT_EQ(v->state, TouristState::Leave);
    EXPECT_EQ(Profile().PeopletotaltCount(), 0);
    Tourist* w = Visitor(ParkLayout::kCentre);
    // About half of these fifty questions end in leaving, so a count without a floor would be far
    // below zero.
    for (int i = 0; i < 50; ++i) park->GetNextTarget(SlotPath::Types::kPlay, w);
    EXPECT_EQ(Profile().PeopletotaltCount(), 0);
}

TEST_F(CoordinatorTest, AnUnlockedQueueCallsTheNearestFreeVisitorAndSkipsTheGoneAndTheQueued) {
    TestFacility& gate = Facility(0, 0);
    PostStart();
    platform::Vector3 tail = gate.paths[0]->places.back()->transform().position();
    Tourist* far = Visitor(tail + platform::Vector3(0.f, 0.f, 20.f));
    Tourist* gone = Visitor(tail + platform::Vector3(0.f, 0.f, 1.f));
    Tourist* elsewhere = Visitor(tail + platform::Vector3(0.f, 0.f, 2.f));
    Tourist* near = Visitor(tail + platform::Vector3(0.f, 0.f, 5.f));
    // The far visitor is listed first, so taking the first valid entry would fail. By distance the
    // order is gone at 1, elsewhere at 2, near at 5 and far at 20.
    for (Tourist* t : {far, gone, elsewhere, near}) {
        t->currentPath = wait;
        park->waitingTourists.emplace_back(t);
    }
    elsewhere->currentPath = centre;  // listed here but has moved on
    platform::Destroy(gone->gameObject());
    // Destruction takes effect with the frame, after which the list still has an entry whose
    // visitor no longer exists.
    Step();
    gate.queues[0]->SetUnlock(true);
    EXPECT_EQ(near->currentPath.get(), gate.paths[0]);
    EXPECT_EQ(near->queneOrderid, ParkLayout::kPlaces - 1);
    EXPECT_EQ(far->currentPath.get(), wait);
    EXPECT_EQ(elsewhere->currentPath.get(), centre);
    // Near has joined the queue, and the entries of the destroyed visitor and of the one that
    // moved on are dropped too, so only far stays listed.
    ASSERT_EQ(park->waitingTourists.size(), 1u);
    EXPECT_EQ(park->waitingTourists[0].get(), far);
}

// This scene sets up no guest, so the call may only warn: no visitor is counted and none is listed
// as waiting.
TEST_F(CoordinatorTest, TheVipGuestComesInOnceAndWithoutOneNothingHappens) {
    PostStart();
    park->MakeVIPIn();
    EXPECT_TRUE(Logged(platform::LogType::Warning, "no VIP guest"));
    EXPECT_EQ(Profile().PeopletotaltCount(), 0);
    EXPECT_TRUE(park->waitingTourists.empty());
}

}  // namespace
}  // namespace game
