/*
 * Follows single passengers through PeopleControl's walks: running to the bus door, taking a seat,
 * walking back to the waiting place and walking off to a point. StartMove with a bus sends a
 * passenger to it, without one sends it home, and StartMovePos leads it off the bus and reports
 * its arrival. isSuccess turns true on boarding, IsMoving tells whether a walk is under way, and a
 * disabled animator marks a passenger frozen on its seat. The tests place passengers by hand near
 * the door and step physics until one of these signs appears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bus_journey/Bus.h"
#include "bus_journey/PeopleControl.h"
#include "bus_journey/support/PeopleScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace game {
namespace {

using platform::Vector3;

class PeopleControlTest : public test::PeopleSceneTest {
protected:
    PeopleControlTest() {
        Build();
        park->downNode->transform().SetPosition(NearDoor(12.f));
    }

    // A fresh passenger standing at a place, as the builder leaves one.
    PeopleControl* Passenger(const Vector3& at) {
        platform::GameObject* go = platform::Instantiate(platform::Resources::LoadPrefab("Prefabs/PeoPleBus/1"));
        // Placed before the component is added, because enabling PeopleControl records the current
        // position as its waiting place; the other way round, home would be wherever the prefab
        // stands.
        go->transform().SetPosition(at);
        auto* p = go->AddComponent<PeopleControl>();
        // The animator is picked up when the component is enabled, so it can only be reached
        // through p after AddComponent.
        p->animator->SetRuntimeAnimatorController(controller);
        return p;
    }
    // Beside the bus's boarding point, on the ground.
    Vector3 NearDoor(float away) const { return Door().position() + Vector3(away, 0.f, 0.f); }

    bool Boarded(PeopleControl* p) {
        // True means on board, not seated: the walk to the seat is still to come, and tests that
        // need a seated passenger wait for the animator to go off.
        return StepUntil([&] { return p->isSuccess; }, 10.f);
    }
};

TEST_F(PeopleControlTest, EnablingTakesTheAnimatorAndTheWaitingPlace) {
    PeopleControl* p = Passenger({3.f, 0.f, 4.f});
    EXPECT_EQ(p->animator.get(), p->gameObject()->GetComponent<platform::Animator>());
    EXPECT_EQ(p->startPos, Vector3(3.f, 0.f, 4.f));
    // Switching off and on is how a passenger starts again in a new place; the waiting place must
    // be taken anew and not kept from its first use.
    p->gameObject()->SetActive(false);
    p->transform().SetPosition({-1.f, 0.f, 2.f});
    p->gameObject()->SetActive(true);
    EXPECT_EQ(p->startPos, Vector3(-1.f, 0.f, 2.f));
    EXPECT_FLOAT_EQ(p->moveSpeed, 8.f);
    EXPECT_FALSE(p->isSuccess);
}

// The first step runs at once, then one per physics step, at 8 / 3 units a second.
TEST_F(PeopleControlTest, WalkingBackGoesAtAThirdOfTheSpeedAndFacesAlongTheFullDirection) {
    PeopleControl* p = Passenger({0.f, 0.f, 0.f});
    // Overwriting the waiting place gives a walk of exactly 5 units along (0, 0.6, 0.8) without
    // moving the passenger.
    p->startPos = {0.f, 3.f, 4.f};
    p->StartMove();
    // 8 / 3 * 0.02 is about 0.053 units a step. The first stride has been made when StartMove
    // returns, so 9 more steps make 10 strides, about 0.53 units.
    const float stride = 8.f / 3.f * kStep;
    EXPECT_NEAR(platform::V3::Magnitude(p->transform().position()), stride, 1e-5f);
    EXPECT_FLOAT_EQ(Speed(*p), 1.f);
    Steps(9);
    EXPECT_NEAR(platform::V3::Magnitude(p->transform().position()), 10.f * stride, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return !p->IsMoving(); }, 5.f));
    EXPECT_LE(platform::V3::Distance(p->transform().position(), p->startPos), 0.1f);
    EXPECT_FLOAT_EQ(Speed(*p), 0.f);
    Vector3 facing = p->transform().forward();
    // The full direction has a y of 0.6; a facing kept level would give 0.
    EXPECT_GT(facing.y, 0.55f) << "turned toward the rising direction, not kept level";
    EXPECT_GT(platform::V3::Dot(facing, Vector3(0.f, 0.6f, 0.8f)), 0.99f);
}

TEST_F(PeopleControlTest, RunsToTheDoorBoardsAndFreezesOnASeatOneFrameLater) {
    PeopleControl* p = Passenger(NearDoor(4.f));
    p->StartMove(&BusRoot());
    EXPECT_FLOAT_EQ(Speed(*p), 20.f);
    ASSERT_TRUE(Boarded(p));
    EXPECT_TRUE(OnBoard(*p));
    EXPECT_EQ(p->seatArea.get(), Seats().gameObject());
    EXPECT_EQ(Plays("checkIn"), 1);
    // 5 is the speed for the walk from the door to the seat; 20 belongs to the run and 0 to
    // sitting.
    EXPECT_FLOAT_EQ(Speed(*p), 5.f);

    // The seat is reached one frame before the animator is disabled. This stops in exactly that
    // gap, so the next check still finds it enabled and one more step finds it off.
    ASSERT_TRUE(StepUntil([&] { return Speed(*p) == 0.f; }, 5.f));
    EXPECT_TRUE(p->animator->enabled()) << "frozen only a frame after reaching the seat";
    Vector3 seat = p->transform().localPosition();
    // Half of the box on each axis plus the arrival radius of 0.1.
    EXPECT_LE(std::abs(seat.x), 1.f + 0.1f);  // the seat box is 2 by 5
    EXPECT_LE(std::abs(seat.z), 2.5f + 0.1f);
    EXPECT_NEAR(seat.y, 0.f, 0.1f);
    Steps(1);
    EXPECT_FALSE(p->animator->enabled());
    EXPECT_FALSE(p->IsMoving());
}

TEST_F(PeopleControlTest, SeatPointsAreDrawnForEachPassengerInsideTheSeatBox) {
    std::vector<PeopleControl*> riders;
    for (int i = 0; i < 6; ++i) {
        // The runners start 1, 1.5, 2 and so on up to 3.5 units from the door, so they board at
        // different times.
        riders.push_back(Passenger(NearDoor(1.f + 0.5f * static_cast<float>(i))));
        riders.back()->StartMove(&BusRoot());
    }
    ASSERT_TRUE(StepUntil([&] {
        for (PeopleControl* p : riders) {
            if (p->animator->enabled()) return false;
        }
        return true;
    }, 10.f));
    std::vector<Vector3> seats;
    for (PeopleControl* p : riders) {
        Vector3 at = p->transform().localPosition();
        EXPECT_LE(std::abs(at.x), 1.1f);
        EXPECT_LE(std::abs(at.z), 2.6f);
        // Each seat is compared with all earlier ones, which covers every pair; equal places would
        // mean that one drawn point was shared.
        for (const Vector3& other : seats) EXPECT_GT(platform::V3::Distance(at, other), 1e-3f);
        seats.push_back(at);
    }
}

struct BusPace {
    float unitsPerSecond;
    bool boards;
};

TEST_F(PeopleControlTest, ARunnerFollowsTheDoorOfAMovingBusAndIsOutrunAboveEightUnitsASecond) {
    for (BusPace pace : {BusPace{4.f, true}, BusPace{10.f, false}}) {
        SCOPED_TRACE(pace.unitsPerSecond);
        // The first case has driven the bus forward, so it goes back to the origin before the next
        // runner is placed relative to its door.
        BusRoot().SetPosition({0.f, 0.f, 0.f});
        // The runner starts 6 units to the side and 3 behind the door. Against a bus at 4 units a
        // second even a straight intercept takes 1.25 seconds; at 10 the gap along z grows by at
        // least 2 units every second and the run cannot succeed.
        PeopleControl* p = Passenger(NearDoor(6.f) - Vector3(0.f, 0.f, 3.f));
        p->StartMove(&BusRoot());
        float highest = 0.f;
        bool boarded = StepUntil([&] {
            // The condition is also what drives the bus: each time it is checked the bus moves on
            // by one step's travel.
            BusRoot().SetPosition(BusRoot().position() + Vector3(0.f, 0.f, pace.unitsPerSecond * kStep));
            // Height is followed only until boarding, since the seat may lie on another level than
            // the ground.
            if (!p->isSuccess) highest = std::max(highest, std::abs(p->transform().position().y));
            return p->isSuccess;
        }, 6.f);
        EXPECT_EQ(boarded, pace.boards);
        EXPECT_LT(highest, 1e-4f) << "runs on its own level";
        platform::Destroy(p->gameObject());
        Steps(1);
    }
}

TEST_F(PeopleControlTest, StopMoveHaltsARunnerWhoThenWalksBackFromWhereItStopped) {
    PeopleControl* p = Passenger(NearDoor(6.f));
    // Copied before the run, to have a fixed place to measure the way back against.
    Vector3 home = p->startPos;
    p->StartMove(&BusRoot());
    Steps(10);
    p->StopMove();
    // Five more steps without any change show that the run has ended and is not merely slowed
    // down.
    Vector3 stopped = p->transform().position();
    Steps(5);
    EXPECT_EQ(p->transform().position(), stopped);
    EXPECT_FALSE(p->IsMoving());
    p->StartMove();
    Steps(1);
    // One step is enough to tell the direction: the distance to home must shrink from where the
    // runner was stopped.
    EXPECT_LT(platform::V3::Distance(p->transform().position(), home), platform::V3::Distance(stopped, home));
    ASSERT_TRUE(StepUntil([&] { return !p->IsMoving(); }, 5.f));
    EXPECT_LE(platform::V3::Distance(p->transform().position(), home), 0.1f);
    EXPECT_FALSE(p->isSuccess);
}

TEST_F(PeopleControlTest, StopMoveLeavesABoardedPassengerTakingItsSeat) {
    PeopleControl* p = Passenger(NearDoor(2.f));
    p->StartMove(&BusRoot());
    ASSERT_TRUE(Boarded(p));
    p->StopMove();
    // StopMove ends a run but not a sit-down: a boarded passenger halted here would stay short of
    // its seat with its animator running.
    EXPECT_TRUE(p->IsMoving());
    ASSERT_TRUE(StepUntil([&] { return !p->animator->enabled(); }, 5.f));
    EXPECT_TRUE(OnBoard(*p));
}

TEST_F(PeopleControlTest, ARunnerWhoseBusIsDestroyedStopsQuietlyWhereItIs) {
    PeopleControl* p = Passenger(NearDoor(6.f));
    p->StartMove(&BusRoot());
    Steps(5);
    builder->RemoveScene();
    // Messages from tearing down the scene do not count; only what the runner logs after losing
    // its bus is checked below.
    lines.clear();
    // A few steps let the runner notice that its bus is gone before its place is taken as final.
    Steps(3);
    Vector3 stopped = p->transform().position();
    Steps(5);
    EXPECT_FALSE(p->IsMoving());
    EXPECT_EQ(p->transform().position(), stopped);
    EXPECT_FALSE(p->isSuccess);
    EXPECT_FLOAT_EQ(Speed(*p), 0.f);
    for (const auto& line : lines) EXPECT_EQ(line.type, platform::LogType::Log) << line.text;
}

TEST_F(PeopleControlTest, ABusWithoutSeatsLeavesTheBoardedPassengerAtTheDoor) {
    // Gone before the run starts, so boarding finds no seats. The passenger still counts as
    // boarded, but it gets no parent, no seat walk and no boarding sound.
    platform::DestroyImmediate(Seats().gameObject());
    PeopleControl* p = Passenger(NearDoor(2.f));
    p->StartMove(&BusRoot());
    ASSERT_TRUE(Boarded(p));
    EXPECT_FALSE(p->IsMoving());
    EXPECT_EQ(p->transform().parent(), nullptr);
    EXPECT_FALSE(p->seatArea);
    EXPECT_EQ(Plays("checkIn"), 0);
}

TEST_F(PeopleControlTest, WalkingToAPointWakesTheAnimatorLeavesTheSeatsAndReportsThere) {
    PeopleControl* p = Passenger(NearDoor(2.f));
    p->StartMove(&BusRoot());
    ASSERT_TRUE(StepUntil([&] { return !p->animator->enabled(); }, 10.f));

    platform::Transform* point = &park->downNode->transform();
    // A copy of the place, because the point itself is moved away while the passenger walks; the
    // passenger must end at this copy.
    Vector3 target = point->position();
    std::vector<bool> onBoardAtReport;
    p->StartMovePos(point, &Door(), [&](platform::Transform* who) {
        EXPECT_EQ(who, &p->transform());
        // Recorded inside the callback, as the moment matters: the passenger must be off the bus
        // by the time it reports. The list also shows how often the callback ran.
        onBoardAtReport.push_back(OnBoard(*p));
    });
    EXPECT_TRUE(p->animator->enabled());
    EXPECT_FLOAT_EQ(Speed(*p), 10.f);
    point->SetPosition(target + Vector3(30.f, 0.f, 0.f));  // not followed
    ASSERT_TRUE(StepUntil([&] { return !onBoardAtReport.empty(); }, 20.f));
    EXPECT_EQ(onBoardAtReport, std::vector<bool>{false});
    EXPECT_EQ(p->transform().parent(), point);
    EXPECT_LE(platform::V3::Distance(p->transform().position(), target), 0.1f);
    EXPECT_FLOAT_EQ(Speed(*p), 0.f);
}

TEST_F(PeopleControlTest, WalkingOffLeavesThroughTheDoorUprightOneAfterAnother) {
    std::vector<PeopleControl*> riders;
    for (int i = 0; i < 3; ++i) {
        riders.push_back(Passenger(NearDoor(1.f + 0.5f * static_cast<float>(i))));
        riders.back()->StartMove(&BusRoot());
    }
    ASSERT_TRUE(StepUntil([&] {
        return std::all_of(riders.begin(), riders.end(), [](PeopleControl* p) { return !p->animator->enabled(); });
    }, 10.f));

    // The point lies across the bus from the door: a straight walk would cut through its side.
    platform::Transform* point = &park->downNode->transform();
    point->SetPosition(Door().position() - Vector3(12.f, 0.f, 0.f));
    // The door's place taken at the point's height, so that the height of the door does not add to
    // the distances measured below.
    const Vector3 door(Door().position().x, point->position().y, Door().position().z);
    // Starts larger than any real distance, so the first measurement replaces it; firstMoveStep
    // uses -1 for a passenger that has not moved yet.
    std::vector<float> nearestToDoor(riders.size(), 1e9f);
    std::vector<int> turn, firstMoveStep(riders.size(), -1);
    std::vector<Vector3> seatedAt;
    for (PeopleControl* p : riders) {
        // The order among siblings is the order in which they leave. It has to be read now, as
        // walking off takes them out from under the seats.
        turn.push_back(p->transform().GetSiblingIndex());
        seatedAt.push_back(p->transform().position());
    }
    int reports = 0;
    for (PeopleControl* p : riders) p->StartMovePos(point, &Door(), [&](platform::Transform*) { ++reports; });
    // 2000 steps are 40 seconds, a limit that keeps a passenger who never arrives from looping for
    // ever.
    for (int step = 0; step < 2000 && reports < 3; ++step) {
        Steps(1);
        for (size_t i = 0; i < riders.size(); ++i) {
            const platform::Transform& t = riders[i]->transform();
            nearestToDoor[i] = std::min(nearestToDoor[i], platform::V3::Distance(t.position(), door));
            // A shift of more than 0.05 counts as having left; smaller ones, such as settling or
            // rounding, do not start the clock.
            if (firstMoveStep[i] < 0 && platform::V3::Distance(t.position(), seatedAt[i]) > 0.05f) firstMoveStep[i] = step;
            // Turning the up axis by the passenger's rotation gives a y of 1 when it stands
            // straight and less as soon as it tilts.
            EXPECT_GT((t.rotation() * Vector3(0.f, 1.f, 0.f)).y, 0.999f) << "passenger " << i << " tilts";
        }
    }
    ASSERT_EQ(reports, 3);
    // The gap is given in seconds and becomes a number of whole steps; the cast drops a fraction,
    // and the comparison below allows one step less.
    const int gapSteps = static_cast<int>(PeopleControl::Constants::kLeavingGap / kStep);
    for (size_t i = 0; i < riders.size(); ++i) {
        EXPECT_LT(nearestToDoor[i], 0.5f) << "passenger " << i << " did not leave by the door";
        for (size_t j = 0; j < riders.size(); ++j) {
            // Only direct neighbours in the leaving order are compared, say turns 0 and 1, or 1
            // and 2.
            if (turn[j] == turn[i] + 1) {
                EXPECT_GE(firstMoveStep[j] - firstMoveStep[i], gapSteps - 1) << i << " then " << j;
            }
        }
    }
}

// A walk-off that starts while the passenger still heads for its seat must not
// be pulled back to the seat nor frozen by the sit-down's end.
TEST_F(PeopleControlTest, WalkingToAPointStopsALateSitDownFirst) {
    PeopleControl* p = Passenger(NearDoor(2.f));
    p->StartMove(&BusRoot());
    ASSERT_TRUE(Boarded(p));
    // This is the precondition of the test: if the passenger were seated by now, there would be no
    // sit-down left to stop.
    ASSERT_TRUE(p->IsMoving());
    bool reported = false;
    p->StartMovePos(&park->downNode->transform(), nullptr, [&](platform::Transform*) { reported = true; });
    ASSERT_TRUE(StepUntil([&] { return reported; }, 20.f));
    // A seat walk still running would pull the passenger away or switch its animator off within
    // these steps.
    Steps(3);
    EXPECT_TRUE(p->animator->enabled());
    EXPECT_LE(platform::V3::Distance(p->transform().position(), park->downNode->transform().position()), 0.1f);
    EXPECT_FALSE(p->IsMoving());
}

}  // namespace
}  // namespace game
