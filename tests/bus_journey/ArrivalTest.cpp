/*
 * Drives a bus over the last points of the road and checks what its arrival sets off: the door,
 * the riders' walk, the hand-over of visitors to the park and the win or fail panel. Riders are
 * children of the seats node, and the level is won when an arrival at the park leaves that node
 * empty; a bus that pulls in without riders fails instead. Tests seat their riders first, then
 * call DriveToTheEnd, then step the scene until the awaited state appears.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bus_journey/Bus.h"
#include "bus_journey/PeopleControl.h"
#include "bus_journey/support/PeopleScene.h"
#include "foundation/NewProfile.h"
#include "park/Tourist.h"
#include "platform/core/Resources.h"

namespace game {
namespace {

using platform::Vector3;

// The bus starts a few points before the end of the test road with its
// riders already seated; holding the screen brings it to the end.
class ArrivalTest : public test::PeopleSceneTest {
protected:
    ArrivalTest() {
        Build();
        bus = CurrentBus();
        // The last index is PointCount - 1, so this start is two points short of it: with 10
        // points the bus starts at 7 and ends at 9.
        bus->Init(bus->PointCount(0) - 3);
        // Short walks off the bus, each a little longer than the one before.
        park->downNode->transform().SetPosition(bus->PathPoint(0, bus->PointCount(0) - 1) + Vector3(12.f, 0.f, 0.f));
    }

    // Puts a rider straight into the state after boarding: isSuccess set, animator off, parented
    // to the seats. The parent is set without keeping the world position, and besideDoor is an
    // offset local to the seats.
    PeopleControl* Seated(float besideDoor) {
        platform::GameObject* go = platform::Instantiate(platform::Resources::LoadPrefab("Prefabs/PeoPleBus/2"));
        auto* p = go->AddComponent<PeopleControl>();
        go->transform().SetParent(&Seats(), false);
        go->transform().SetLocalPosition({besideDoor, 0.f, 0.f});
        p->isSuccess = true;
        p->animator->SetEnabled(false);
        return p;
    }
    // Holds the pointer until the bus reports isFinished or the limit of 10 runs out. The button
    // is released either way, and false means the bus never got there.
    bool DriveToTheEnd() {
        pointer.PressButton();
        bool arrived = StepUntil([&] { return bus->isFinished; }, 10.f);
        pointer.ReleaseButton();
        return arrived;
    }
    bool WinShown() const { return endPanels->winUI->activeSelf(); }
    bool FailShown() const { return endPanels->failUI->activeSelf(); }
    int Visitors() const { return NewProfile::Instance()->PeopletotaltCount(); }

    Bus* bus = nullptr;
};

TEST_F(ArrivalTest, AnEmptyBusFailsWithTheResetButtonAndTheDoorShutAndNoSound) {
    ASSERT_TRUE(DriveToTheEnd());
    // Checks that something did not happen need time in which it could have; the steps give a late
    // sound or panel its chance.
    Steps(60);
    EXPECT_TRUE(FailShown());
    EXPECT_FALSE(WinShown());
    EXPECT_TRUE(hud->ResetUI->activeSelf());
    EXPECT_FALSE(hud->SliderUI->activeSelf());
    EXPECT_FALSE(DoorAnimator().GetBool("isOpen"));
    EXPECT_EQ(Plays("win"), 0);
    EXPECT_FALSE(bus->isUnloading);
}

TEST_F(ArrivalTest, TheBusStopsForGoodAndIgnoresThePointerAfterwards) {
    // A rider keeps this arrival from being the failing one of an empty bus.
    Seated(0.f);
    ASSERT_TRUE(DriveToTheEnd());
    Vector3 at = bus->transform().position();
    int point = bus->current;
    pointer.PressButton();
    Steps(30);
    EXPECT_EQ(bus->transform().position(), at);
    EXPECT_EQ(bus->current, point);
    EXPECT_FALSE(hud->SliderUI->activeSelf());
}

TEST_F(ArrivalTest, WithRidersTheBusOpensTheDoorGrowsBackToScaleOneAndEveryoneWalksOff) {
    std::vector<PeopleControl*> riders{Seated(-0.5f), Seated(0.f), Seated(0.5f)};
    // Shrunk by hand before the drive, so the growth after the arrival has something to undo.
    bus->transform().SetLocalScale(Vector3(0.8f));
    ASSERT_TRUE(DriveToTheEnd());
    EXPECT_TRUE(DoorAnimator().GetBool("isOpen"));
    EXPECT_TRUE(bus->isUnloading);
    for (PeopleControl* p : riders) {
        EXPECT_TRUE(p->animator->enabled());
        EXPECT_FLOAT_EQ(Speed(*p), 10.f);
    }
    // After 25 steps the scale lies strictly between 0.8 and 1; after 55 it equals 1 exactly, so
    // the growth must end on its target and not just near it.
    Steps(25);
    EXPECT_GT(bus->transform().localScale().x, 0.8f);
    EXPECT_LT(bus->transform().localScale().x, 1.f);
    Steps(30);
    EXPECT_EQ(bus->transform().localScale(), Vector3(1.f));
}

// The win waits for the arrival at the park, not for the leaving of the bus;
// each arrival hands one visitor to the park, and only the last one wins.
TEST_F(ArrivalTest, OnlyTheArrivalThatLeavesTheSeatsEmptyWinsTheLevel) {
    // The spread gives walks of different lengths. Two arrivals within one step would jump past
    // the exact count the loop waits for, and the wait would time out.
    std::vector<PeopleControl*> riders{Seated(-0.9f), Seated(0.f), Seated(0.9f)};
    ASSERT_TRUE(DriveToTheEnd());
    // The profile may already count visitors, so arrivals are measured from this number.
    const int before = Visitors();
    for (int arrived = 1; arrived <= 3; ++arrived) {
        ASSERT_TRUE(StepUntil([&] { return Visitors() == before + arrived; }, 20.f));
        // A walker stays a child of the seats until it reaches the park: after the first arrival
        // two remain, after the third none, and that one wins.
        EXPECT_EQ(Seats().childCount(), 3 - arrived);
        EXPECT_EQ(WinShown(), arrived == 3) << arrived << " arrived";
        EXPECT_EQ(Plays("win"), arrived == 3 ? 1 : 0);
    }
    // The rider's own object becomes the visitor: PeopleControl goes off, the Tourist beside it
    // goes on, and it joins the waiting list under downNode.
    for (PeopleControl* p : riders) {
        EXPECT_FALSE(p->enabled());
        EXPECT_EQ(p->transform().parent(), &park->downNode->transform());
        Tourist* visitor = p->gameObject()->GetComponent<Tourist>();
        EXPECT_TRUE(visitor->enabled());
        EXPECT_NE(std::find(park->waitingTourists.begin(), park->waitingTourists.end(), visitor),
                  park->waitingTourists.end());
    }
    EXPECT_FALSE(hud->ResetUI->activeSelf());
    EXPECT_FALSE(FailShown());
    EXPECT_FALSE(music->isPlaying());
    Steps(60);
    EXPECT_EQ(Plays("win"), 1);
}

TEST_F(ArrivalTest, OneRiderWinsAtItsSingleArrival) {
    Seated(0.f);
    ASSERT_TRUE(DriveToTheEnd());
    EXPECT_FALSE(WinShown());
    ASSERT_TRUE(StepUntil([&] { return WinShown(); }, 20.f));
    EXPECT_EQ(Seats().childCount(), 0);
    EXPECT_EQ(Plays("win"), 1);
}

TEST_F(ArrivalTest, WithoutAnArrivalPointNobodyLeavesTheBus) {
    Seated(0.f);
    // With both references cleared before the drive, the rider has nowhere to walk. The seats
    // never empty, so there is no win, and the bus was not empty, so there is no failure.
    park->downNode = nullptr;
    bus->EndPoint = nullptr;
    ASSERT_TRUE(DriveToTheEnd());
    Steps(300);
    EXPECT_EQ(Seats().childCount(), 1);
    EXPECT_FALSE(WinShown());
    EXPECT_FALSE(FailShown());
}

// A runner that reaches the door only after the bus arrived would otherwise
// sit down for good and keep the seats from ever emptying.
TEST_F(ArrivalTest, APassengerWhoBoardsAfterTheArrivalWalksOffAtOnceAndTheLevelIsWon) {
    // This rider prevents the failure of an empty bus while the runner is still outside.
    Seated(0.f);
    platform::GameObject* go = platform::Instantiate(platform::Resources::LoadPrefab("Prefabs/PeoPleBus/3"));
    Vector3 end = bus->PathPoint(0, bus->PointCount(0) - 1);
    // Far enough from the end of the road that the bus arrives first; the assertion after the
    // drive guards this timing.
    go->transform().SetPosition(end + Vector3(-6.f, 0.f, -8.f));
    PeopleControl* late = go->AddComponent<PeopleControl>();
    late->StartMove(&BusRoot());
    ASSERT_TRUE(DriveToTheEnd());
    ASSERT_FALSE(late->isSuccess) << "the runner must still be on its way";
    ASSERT_TRUE(StepUntil([&] { return late->isSuccess; }, 10.f));
    EXPECT_FLOAT_EQ(Speed(*late), 10.f) << "walking off, not taking a seat";
    ASSERT_TRUE(StepUntil([&] { return WinShown(); }, 30.f));
    EXPECT_EQ(late->transform().parent(), &park->downNode->transform());
    EXPECT_EQ(Plays("win"), 1);
}

}  // namespace
}  // namespace game
