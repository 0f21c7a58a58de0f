/*
 * Plays a bus arriving at and leaving the first check point of a built road and watches
 * ColliderLogic send, recall and give back its passengers. ParkBusAt and ParkBusAway put the bus
 * in place, physics steps then report entries and stays, and the tests read the check point's
 * flags and timers, the door animator, the passengers' speeds and the pool. The cycle they follow
 * is entry, door open, passengers sent, 0.2 seconds without a stay, departure, then a 3 second
 * countdown to the clear-up. One step is 0.02 seconds, so step counts turn directly into times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "bus_journey/Bus.h"
#include "bus_journey/ColliderLogic.h"
#include "bus_journey/support/PeopleScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

using platform::Vector3;

class CheckPointTest : public test::PeopleSceneTest {
protected:
    CheckPointTest() {
        Build();
        cp = CheckPoint(0);
        // The list is copied here because the check point drops entries later; the tests keep
        // asking about passengers it no longer holds.
        everyone = Waiting(*cp);
    }

    bool DoorOpen() const { return DoorAnimator().GetBool("isOpen"); }
    // The speed tells what a passenger is doing: 0 is standing, 20 running for the bus, 1 walking
    // back. The values are set, not computed, so exact comparison works.
    int CountSpeed(float speed) const {
        return static_cast<int>(std::count_if(everyone.begin(), everyone.end(),
                                              [&](PeopleControl* p) { return Speed(*p) == speed; }));
    }
    int CountBoarded() const {
        return static_cast<int>(std::count_if(everyone.begin(), everyone.end(), [](PeopleControl* p) { return p->isSuccess; }));
    }
    // The bus stands inside until some have boarded, then leaves.
    void BoardSomeAndLeave(int atLeast) {
        // A failed ASSERT returns from this helper only; the calling test carries on with its own
        // checks.
        ParkBusAt(*cp);
        ASSERT_TRUE(StepUntil([&] { return CountBoarded() >= atLeast; }, 10.f));
        ParkBusAway();
        ASSERT_TRUE(StepUntil([&] { return !cp->busInside; }, 1.f));
    }
    // Half the box on each axis is the farthest a seat point may lie from the centre, as seen in
    // the seats' local space.
    Vector3 SeatHalfSize() const { return Seats().gameObject()->GetComponent<platform::BoxCollider>()->size * 0.5f; }
    bool Pooled(PeopleControl* p) const { return Pool()->Contains(&p->transform()); }
    bool TwiceLogged() const { return Logged(platform::LogType::Error, "given back twice"); }

    ColliderLogic* cp = nullptr;
    std::vector<PeopleControl*> everyone;
};

TEST_F(CheckPointTest, StartsWaitingWithTheDefaults) {
    EXPECT_FLOAT_EQ(cp->time, 0.f);
    EXPECT_FLOAT_EQ(cp->disappearTimer, 3.f);
    EXPECT_FALSE(cp->isDisapper || cp->busInside || cp->doorOpened);
    EXPECT_FLOAT_EQ(cp->stayTimer, 0.f);
    EXPECT_FLOAT_EQ(cp->runTimer, 0.f);
    EXPECT_EQ(cp->tran.get(), builder->currentBus());
    ASSERT_GE(everyone.size(), 8u);
    Steps(20);
    EXPECT_EQ(CountSpeed(0.f), static_cast<int>(everyone.size()));
}

TEST_F(CheckPointTest, TheBusOpensTheDoorAtEntryAndThePassengersStartOnTheNextStep) {
    ParkBusAt(*cp);
    // Flags change on the entry step, but the passengers are sent one step later, so the two steps
    // are checked apart.
    Steps(1);  // the entry
    EXPECT_TRUE(cp->busInside);
    EXPECT_TRUE(cp->doorOpened);
    EXPECT_TRUE(DoorOpen());
    EXPECT_FLOAT_EQ(cp->stayTimer, 0.2f) << "the entry step reports a stay as well";
    EXPECT_EQ(CountSpeed(20.f), 0);
    Steps(1);
    EXPECT_FALSE(cp->doorOpened);
    EXPECT_EQ(CountSpeed(20.f), static_cast<int>(everyone.size()));
    EXPECT_TRUE(StepUntil([&] { return CountBoarded() == static_cast<int>(everyone.size()); }, 10.f));
    EXPECT_TRUE(cp->busInside);
}

TEST_F(CheckPointTest, OnlyTheBusByNameOpensItButAnythingStayingKeepsTheBusInside) {
    platform::GameObject* truck = platform::GameObject::Create("Truck");
    truck->AddComponent<platform::Rigidbody>()->SetKinematic(true);
    truck->AddComponent<platform::BoxCollider>()->size = {2.f, 2.f, 2.f};
    // The truck stands inside the check point, two units off its centre, so it is reported as
    // staying without ever being taken for the bus.
    truck->transform().SetPosition(cp->transform().position() + Vector3(0.f, 0.f, 2.f));
    Steps(5);
    EXPECT_FALSE(cp->busInside);
    EXPECT_FALSE(DoorOpen());
    EXPECT_EQ(CountSpeed(20.f), 0);

    ParkBusAt(*cp);
    Steps(3);
    ASSERT_TRUE(cp->busInside);
    ParkBusAway();
    // 30 steps are 0.6 seconds, three times the 0.2 seconds after which the bus would count as
    // gone if nothing else stayed.
    Steps(30);
    EXPECT_TRUE(cp->busInside) << "the truck's stays count for the bus";
    EXPECT_TRUE(DoorOpen());
    truck->transform().SetPosition({500.f, 0.f, 500.f});
    EXPECT_TRUE(StepUntil([&] { return !cp->busInside; }, 0.3f));
    EXPECT_FALSE(DoorOpen());
}

TEST_F(CheckPointTest, TheBusCountsAsGoneAFifthOfASecondAfterItsLastStay) {
    ParkBusAt(*cp);
    Steps(2);
    ParkBusAway();
    float left = platform::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !cp->busInside; }, 1.f));
    // The margin of 0.045 allows a little over two steps, since both the last stay and the
    // departure fall on step boundaries.
    EXPECT_NEAR(platform::Time::time() - left, 0.2f, 0.045f);
    EXPECT_TRUE(cp->isDisapper);
}

TEST_F(CheckPointTest, DepartureShutsTheDoorForgetsTheBoardedAndSendsTheRestBack) {
    BoardSomeAndLeave(2);
    EXPECT_FALSE(DoorOpen());
    EXPECT_TRUE(cp->isDisapper);
    std::vector<PeopleControl*> boarded, left;
    // Splitting in list order keeps the order within each half, which the comparison with the
    // remaining list below depends on.
    for (PeopleControl* p : everyone) (p->isSuccess ? boarded : left).push_back(p);
    ASSERT_FALSE(left.empty()) << "the bus left before everybody boarded";
    std::vector<PeopleControl*> listed = Waiting(*cp);
    EXPECT_EQ(listed, left) << "boarded entries are cleared, the rest keep their order";
    for (PeopleControl* p : left) EXPECT_FLOAT_EQ(Speed(*p), 1.f);
    // Boarded passengers leave the list but not the bus: departure must neither recall them nor
    // change where they sit.
    for (PeopleControl* p : boarded) EXPECT_TRUE(OnBoard(*p));
}

TEST_F(CheckPointTest, ThreeSecondsAfterTheDepartureTheLeftBehindGoBackToThePool) {
    BoardSomeAndLeave(1);
    // The helper returns on the step in which the departure is noticed, so the clock starts
    // together with the countdown.
    float left = platform::Time::time();
    ASSERT_TRUE(StepUntil([&] { return cp->peoples.empty(); }, 5.f));
    EXPECT_NEAR(platform::Time::time() - left, 3.f, 0.05f);
    EXPECT_FALSE(cp->isDisapper);
    for (PeopleControl* p : everyone) {
        if (p->isSuccess) {
            EXPECT_TRUE(p->gameObject()->activeSelf());
            EXPECT_FALSE(Pooled(p));
        } else {
            EXPECT_FALSE(p->gameObject()->activeSelf());
            EXPECT_TRUE(Pooled(p));
        }
    }
    EXPECT_FALSE(TwiceLogged());
}

TEST_F(CheckPointTest, TheClearUpCountdownPausesWhileTheBusIsBackInsideAndIsNeverRestarted) {
    ParkBusAt(*cp);
    Steps(2);
    ParkBusAway();
    ASSERT_TRUE(StepUntil([&] { return cp->isDisapper; }, 1.f));
    Steps(50);  // one second away
    // 50 steps take 1 second off the initial 3; the margin covers one step more or less.
    EXPECT_NEAR(cp->disappearTimer, 2.f, 0.03f);

    ParkBusAt(*cp);
    Steps(2);
    float remaining = cp->disappearTimer;  // the entry step itself still counted
    EXPECT_TRUE(DoorOpen()) << "passengers still wait, so the door opens again";
    EXPECT_GT(CountSpeed(20.f), 0) << "and they are sent once more";
    // Two seconds with the bus inside must take nothing off the countdown, although it is still
    // armed.
    Steps(100);
    EXPECT_FLOAT_EQ(cp->disappearTimer, remaining);
    ParkBusAway();
    ASSERT_TRUE(StepUntil([&] { return !cp->busInside; }, 1.f));
    EXPECT_NEAR(cp->disappearTimer, remaining, 0.001f);
    ASSERT_TRUE(StepUntil([&] { return !cp->isDisapper; }, 5.f));
    // The timer is left below zero instead of being set back to 3, which shows that it runs out
    // once and is not wound up again.
    EXPECT_LT(cp->disappearTimer, 0.f);
}

TEST_F(CheckPointTest, AReEntryAfterTheClearUpLeavesTheDoorShut) {
    ParkBusAt(*cp);
    Steps(2);
    ParkBusAway();
    // Both conditions are needed to know that the clear-up is over: an empty list alone does not
    // say that the countdown flag has been dropped. The departure and the countdown take about 3.2
    // of the 5 seconds.
    ASSERT_TRUE(StepUntil([&] { return cp->peoples.empty() && !cp->isDisapper; }, 5.f));
    ParkBusAt(*cp);
    Steps(3);
    EXPECT_TRUE(cp->busInside);
    EXPECT_FALSE(cp->doorOpened);
    EXPECT_FALSE(DoorOpen());
}

// Before the clear-up the check point still has its list, so a returning bus
// gets its door opened and shut again even with nobody left to send.
TEST_F(CheckPointTest, AReEntryAfterEverybodyBoardedOpensAndShutsTheDoorAgain) {
    ParkBusAt(*cp);
    ASSERT_TRUE(StepUntil([&] { return CountBoarded() == static_cast<int>(everyone.size()); }, 10.f));
    ParkBusAway();
    ASSERT_TRUE(StepUntil([&] { return !cp->busInside; }, 1.f));
    ParkBusAt(*cp);
    Steps(3);
    EXPECT_TRUE(DoorOpen());
    ParkBusAway();
    ASSERT_TRUE(StepUntil([&] { return !cp->busInside; }, 1.f));
    EXPECT_FALSE(DoorOpen());
}

// A passenger still walking back when the bus returns must not keep that walk:
// it would pull the boarded passenger out of the bus toward its waiting place.
TEST_F(CheckPointTest, PassengersWalkingBackWhenTheBusReturnsStaySeatedAfterBoarding) {
    ParkBusAt(*cp);
    Steps(2);
    ParkBusAway();
    ASSERT_TRUE(StepUntil([&] { return cp->isDisapper; }, 1.f));
    // They ran for roughly 0.2 seconds at 8 units a second, so up to about 1.6 units lie between
    // them and home. At a third of that speed the way back takes some 0.6 seconds, and after 10
    // steps, 0.2 seconds, they are still walking.
    Steps(10);  // everybody is on the way back
    ASSERT_EQ(CountSpeed(1.f), static_cast<int>(everyone.size()));
    ParkBusAt(*cp);
    ASSERT_TRUE(StepUntil([&] { return CountBoarded() == static_cast<int>(everyone.size()); }, 10.f));
    Steps(200);  // long after any walk back would have ended
    for (PeopleControl* p : everyone) {
        ASSERT_TRUE(OnBoard(*p));
        Vector3 local = p->transform().localPosition();
        // The 0.11 is the arrival radius of 0.1 plus a little for rounding, as a passenger stops
        // within the radius and not exactly on its seat point.
        EXPECT_LE(std::abs(local.x), SeatHalfSize().x + 0.11f) << "dragged out of the seat box";
        EXPECT_LE(std::abs(local.z), SeatHalfSize().z + 0.11f) << "dragged out of the seat box";
    }
}

TEST_F(CheckPointTest, ABusWithoutAnAnimatorSendsNobodyButItsDepartureStillCounts) {
    // Removed at once and not at the end of the frame, so that the animator is already gone when
    // the bus enters. DoorOpen must not be called after this, since it reads that animator.
    platform::DestroyImmediate(&DoorAnimator());
    ParkBusAt(*cp);
    Steps(5);
    EXPECT_TRUE(cp->busInside);
    EXPECT_FALSE(cp->doorOpened);
    EXPECT_EQ(CountSpeed(20.f), 0);
    ParkBusAway();
    ASSERT_TRUE(StepUntil([&] { return cp->isDisapper; }, 1.f));
    // Nobody was sent, so the recall finds everyone within reach of home and ends with speed 0
    // instead of 1.
    EXPECT_EQ(CountSpeed(0.f), static_cast<int>(everyone.size())) << "walked back the no distance at once";
}

TEST_F(CheckPointTest, DestructionGivesBackOnlyThePassengersStillWaiting) {
    ParkBusAt(*cp);
    ASSERT_TRUE(StepUntil([&] { return CountBoarded() >= 2; }, 10.f));
    // Boarded passengers hang under the bus and survive the check point; the others must reach the
    // pool before their owner is gone.
    platform::Destroy(cp->gameObject());
    Steps(1);
    int boarded = 0;
    for (PeopleControl* p : everyone) {
        if (p->isSuccess) {
            ++boarded;
            EXPECT_TRUE(OnBoard(*p));
            EXPECT_TRUE(p->gameObject()->activeSelf());
            EXPECT_FALSE(Pooled(p));
        } else {
            EXPECT_FALSE(p->gameObject()->activeSelf());
            EXPECT_TRUE(Pooled(p));
        }
    }
    EXPECT_GE(boarded, 2);
    EXPECT_FALSE(TwiceLogged());
}

// A boarded passenger thrown out is given back by the bus; the check point
// that sent it must not give it back a second time when the road goes.
TEST_F(CheckPointTest, AThrownPassengerGivenBackByTheBusIsNotGivenBackAgain) {
    ParkBusAt(*cp);
    ASSERT_TRUE(StepUntil([&] { return CountBoarded() >= 1; }, 10.f));
    PeopleControl* thrown = *std::find_if(everyone.begin(), everyone.end(), [](PeopleControl* p) { return p->isSuccess; });
    // These three calls stand in for the bus giving a passenger back: unhook it keeping its world
    // place, switch it off, return it to its pool.
    thrown->transform().SetParent(nullptr, true);
    thrown->gameObject()->SetActive(false);
    pools->ReturnToParent<platform::Transform>("Peoples", &thrown->transform());
    // Counted after the thrown passenger went back, so any further growth comes from the check
    // point alone. With 8 passengers and 1 boarded, the queue must grow by 7; 8 would mean a
    // second return.
    const int queued = Pool()->QueuedCount();
    platform::Destroy(cp->gameObject());
    Steps(1);
    EXPECT_FALSE(TwiceLogged());
    int returnedByCheckPoint = static_cast<int>(everyone.size()) - CountBoarded();
    EXPECT_EQ(Pool()->QueuedCount(), queued + returnedByCheckPoint);
}

struct DestroyCase {
    const char* label;
    bool afterClearUp;
};

TEST_F(CheckPointTest, DestroyingWhileWaitingGivesEveryoneBackAtOnceAndAfterTheClearUpNothing) {
    for (DestroyCase c : {DestroyCase{"waiting", false}, DestroyCase{"after the clear-up", true}}) {
        SCOPED_TRACE(c.label);
        builder->RemoveScene();
        // The step lets the old scene's destruction finish before the next one is built. The
        // pointers into it are stale from here on, which is why cp and everyone are read again.
        Steps(1);
        Build();
        cp = CheckPoint(0);
        everyone = Waiting(*cp);
        if (c.afterClearUp) {
            ParkBusAt(*cp);
            Steps(1);
            // The bus leaves after a single step, before anyone can reach it, so the clear-up
            // returns the whole list and the last check holds for both cases.
            ParkBusAway();
            ASSERT_TRUE(StepUntil([&] { return cp->peoples.empty(); }, 5.f));
        }
        const int queued = Pool()->QueuedCount();
        platform::Destroy(cp->gameObject());
        Steps(1);
        EXPECT_EQ(Pool()->QueuedCount(), c.afterClearUp ? queued : queued + static_cast<int>(everyone.size()));
        for (PeopleControl* p : everyone) EXPECT_TRUE(Pooled(p));
    }
    EXPECT_FALSE(TwiceLogged());
}

// Held through at full speed: the runners start on the first step inside,
// nobody catches a bus that fast, and all of them turn back.
TEST_F(CheckPointTest, ABusDrivenThroughSendsEveryoneAndTurnsThemAllBack) {
    Bus* bus = CurrentBus();
    pointer.PressButton();
    ASSERT_TRUE(StepUntil([&] { return cp->busInside; }, 10.f));
    Steps(1);
    EXPECT_EQ(CountSpeed(20.f), static_cast<int>(everyone.size()));
    ASSERT_TRUE(StepUntil([&] { return cp->isDisapper; }, 5.f));
    // Runners make 8 units a second, so above that speed the door draws away from them and none
    // can board.
    EXPECT_GT(bus->currentSpeed, 8.f);
    EXPECT_EQ(CountBoarded(), 0);
    EXPECT_EQ(CountSpeed(1.f), static_cast<int>(everyone.size()));
    EXPECT_FALSE(DoorOpen());
    pointer.ReleaseButton();
}

}  // namespace
}  // namespace game
