// Visitors in a small park: the idle clock, one-shot arrival callbacks and the
// speed boost.
#include <gtest/gtest.h>

#include <vector>

#include "park/support/ParkScene.h"
#include "platform/core/Time.h"

namespace game {
namespace {

using test::ParkLayout;

// About 0.033 s of tolerance on each idle bound. The polling lambda sees a stop or a new idle only
// when RunUntil calls it, so each measured time can be slightly late.
constexpr float kFrameSlack = 2.f / 60.f;

class VisitorTest : public test::ParkScene {
protected:
    VisitorTest() {
        // Index 0 makes the queue a TicketGate. The gate exists before PostStart, so the start
        // event finds it already built.
        gate = &Facility(0, 0);
        PostStart();
    }
    test::TestFacility* gate = nullptr;
};

TEST_F(VisitorTest, AVisitorIdlesOnlyAfterItsFirstStopAndNeverInAQueue) {
    Tourist* fresh = Visitor(ParkLayout::kCentre);
    Tourist* stander = Visitor(ParkLayout::kCentre);
    stander->SetTarget(centre);  // nothing to go on to: it stops there
    Tourist* queued = Standing(gate->paths[0], 0);
    // Read after Standing has run its own three frames, so the final comparison covers only the
    // long run below.
    const float queuedClock = queued->idleTimer;

    std::vector<float> idles;
    float stopped = -1.f;
    float clock = stander->idleTimer;
    RunUntil([&] {
        // Taken before stopped is updated, so a timer jump in the same poll as the stop is not
        // counted as an idle.
        const bool wasStopped = stopped >= 0.f;
        if (!wasStopped && stander->agent->isStopped) stopped = platform::Time::time();
        // An idle shows as the timer jumping up by more than 1 between two polls; smaller changes
        // are ordinary running of the clock.
        if (wasStopped && stander->idleTimer > clock + 1.f) idles.push_back(platform::Time::time());
        clock = stander->idleTimer;
        return idles.size() >= 3;
    }, 70.f);
    // These two must be ASSERTs: the checks below index idles[0] and measure from stopped.
    ASSERT_GE(stopped, 0.f);
    ASSERT_EQ(idles.size(), 3u);
    EXPECT_GE(idles[0] - stopped, Tourist::Constants::kStopIdleMin - kFrameSlack);
    EXPECT_LE(idles[0] - stopped, Tourist::Constants::kStopIdleMax + kFrameSlack);
    for (size_t i = 1; i < idles.size(); ++i) {
        EXPECT_GE(idles[i] - idles[i - 1], Tourist::Constants::kIdleMin - kFrameSlack);
        EXPECT_LE(idles[i] - idles[i - 1], Tourist::Constants::kIdleMax + kFrameSlack);
    }
    EXPECT_FALSE(stander->animator->currentState().empty());
    EXPECT_TRUE(fresh->animator->currentState().empty()) << "never stopped, never idles";
    EXPECT_FLOAT_EQ(fresh->idleTimer, Tourist::Constants::kIdleStart);
    EXPECT_TRUE(queued->animator->currentState().empty());
    EXPECT_FLOAT_EQ(queued->idleTimer, queuedClock);
}

TEST_F(VisitorTest, AnArrivalCallbackRunsOnceAtTheNextArrivalOrAtOnceWhenStanding) {
    Tourist* walker = Visitor(ParkLayout::kWait);
    walker->SetTarget(centre);
    int calls = 0;
    walker->GetNextAction([&calls](Tourist*) { ++calls; });
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }, 30.f));
    // A further second of frames would reveal a callback that fires again.
    RunFor(1.f);
    EXPECT_EQ(calls, 1);

    walker->Stop();
    Tourist* seen = nullptr;
    // No frame is stepped after this call, so the callback must have run inside GetNextAction, and
    // onArrive must be left empty.
    walker->GetNextAction([&seen](Tourist* t) { seen = t; });
    EXPECT_EQ(seen, walker);
    EXPECT_FALSE(walker->onArrive);
}

TEST_F(VisitorTest, TheSpeedBoostDoublesWalkingAndAnimationAndItsEndRestoresThem) {
    Tourist* before = Visitor(ParkLayout::kWait);
    EventManager::Instance()->PostNotifications(GameEventType::StartSpeedUp, nullptr);
    EXPECT_FLOAT_EQ(before->agent->speed, 2.f * Tourist::Constants::kMoveSpeed);
    EXPECT_FLOAT_EQ(before->animator->speed, 2.f);
    Tourist* during = Visitor(ParkLayout::kWait);
    EXPECT_FLOAT_EQ(during->agent->speed, Tourist::Constants::kMoveSpeed) << "until the next boost starts";
    // The end event must set the plain speed, not halve the current one: halving would leave the
    // visitor made during the boost at half of kMoveSpeed.
    EventManager::Instance()->PostNotifications(GameEventType::EndSpeedUp, nullptr);
    for (Tourist* t : {before, during}) {
        EXPECT_FLOAT_EQ(t->agent->speed, Tourist::Constants::kMoveSpeed);
        EXPECT_FLOAT_EQ(t->animator->speed, 1.f);
    }
}

}  // namespace
}  // namespace game
