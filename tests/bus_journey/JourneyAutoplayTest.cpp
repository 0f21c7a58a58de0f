/*
 * Lets JourneyAutoplay play a whole road as the only source of pointer input and compares its
 * outcome and its report with what the scene shows. The autoplay is handed to the scene as its
 * finger when the fixture is built; every step then advances bus, passengers and autoplay together
 * until it says that it is done. The report has one opening line, one line per check point, one
 * for the arrival and one for the result, and the tests address the lines by that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus_journey/Bus.h"
#include "bus_journey/JourneyAutoplay.h"
#include "bus_journey/support/PeopleScene.h"
#include "foundation/NewProfile.h"
#include "platform/input/InputSystem.h"

namespace game {
namespace {

// Made before the scene's services, which it plays as their finger.
struct AutoplayFinger {
    JourneyAutoplay autoplay;
};

// The test road's three check points with the autoplay as the only finger.
class JourneyAutoplayTest : protected AutoplayFinger, public test::PeopleSceneTest {
protected:
    // Bases are constructed in the order they are listed, so autoplay already exists when its
    // address goes to PeopleSceneTest. With the bases swapped, the scene would receive a pointer
    // to an object not yet constructed.
    JourneyAutoplayTest() : PeopleSceneTest(&autoplay) { Build(); }

    // The limit is simulated time; a false result means that the autoplay was still busy when it
    // ran out.
    bool PlayOut(float maxSeconds = 90.f) { return StepUntil([&] { return autoplay.done(); }, maxSeconds); }
    bool StartsWith(size_t line, const std::string& text) const {
        // The length is tested first, so asking for a line not yet written gives false; rfind with
        // position 0 matches only at the start of the line.
        return line < autoplay.report().size() && autoplay.report()[line].rfind(text, 0) == 0;
    }
};

TEST_F(JourneyAutoplayTest, StopsInsideEveryCheckPointWaitsForEveryoneAndWins) {
    std::vector<int> waiting;
    // Counted before the drive, because boarded passengers are cleared from the lists as the bus
    // leaves.
    for (int i = 0; i < 3; ++i) waiting.push_back(static_cast<int>(Waiting(*CheckPoint(i)).size()));
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(autoplay.outcome(), JourneyAutoplay::Outcome::Won);
    const auto& report = autoplay.report();
    ASSERT_EQ(report.size(), 6u) << ::testing::PrintToString(report);
    EXPECT_EQ(report[0], "autoplay: level 1, 3 check points");
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(waiting[static_cast<size_t>(i)]);
        EXPECT_EQ(report[static_cast<size_t>(i) + 1],
                  "autoplay: check point " + std::to_string(i + 1) + " of 3: " + n + " waiting, " + n + " boarded");
        total += waiting[static_cast<size_t>(i)];
    }
    EXPECT_EQ(report[4], "autoplay: arrived with " + std::to_string(total) + " passengers on board");
    EXPECT_EQ(report[5], "autoplay: level won");
    // The profile's count and the number of boarding sounds must both agree with the sum over the
    // check points, one for each passenger.
    EXPECT_EQ(NewProfile::Instance()->PeopletotaltCount(), total);
    EXPECT_EQ(Plays("checkIn"), total);
}

// The autoplay acts through the pointer alone: the bus sees presses and
// releases, and no check point is touched by it.
TEST_F(JourneyAutoplayTest, DrivesOnlyByPressingAndReleasing) {
    Bus* bus = CurrentBus();
    ASSERT_TRUE(StepUntil([&] { return bus->isPressed; }, 1.f));
    // Inside the check point and at rest: only letting go of the button can have stopped the bus
    // here, which the next two checks confirm.
    ASSERT_TRUE(StepUntil([&] { return CheckPoint(0)->busInside && bus->currentSpeed == 0.f; }, 20.f));
    EXPECT_FALSE(bus->isPressed);
    EXPECT_FALSE(services->input()->GetMouseButton(0));
    ASSERT_TRUE(StepUntil([&] { return bus->isPressed; }, 20.f));
    EXPECT_TRUE(StartsWith(1, "autoplay: check point 1 of 3: "));
}

TEST_F(JourneyAutoplayTest, AnEmptyArrivalIsReportedAsAFail) {
    for (int i = 0; i < 3; ++i) {
        // Switched off before the list is cleared, since afterwards the check point no longer
        // leads to them and they would go on standing by the road.
        for (auto& entry : CheckPoint(i)->peoples) entry->gameObject()->SetActive(false);
        CheckPoint(i)->peoples.clear();
    }
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(autoplay.outcome(), JourneyAutoplay::Outcome::Lost);
    EXPECT_EQ(autoplay.report().back(), "autoplay: level failed");
    EXPECT_EQ(autoplay.report()[autoplay.report().size() - 2], "autoplay: arrived with 0 passengers on board");
}

}  // namespace
}  // namespace game
