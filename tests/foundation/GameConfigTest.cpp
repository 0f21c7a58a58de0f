/*
 * Checks the game's fixed numbers and the functions that read them: how amounts are shortened to
 * text, how fast bills fly, what type a facility has, and what costs, prices and times the tables
 * hold. Most tests call a static function with values at and around its limits. The lookup tests
 * also count logged errors, since a lookup outside the table reports one and gives zero.
 */
#include "foundation/GameConfig.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace game;

namespace {

struct FormatCase {
    int n;
    const char* text;
};

// Thresholds, plus values where rounding the binary float (as printf does)
// gives a different last digit than rounding its decimal text.
const FormatCase kFormatCases[] = {
    {INT_MIN, "-2147483648"},
    {-5, "-5"},
    {0, "0"},
    {9999, "9999"},
    {10000, "10.0k"},
    {12345, "12.3k"},
    {10049, "10.0k"},
    {10050, "10.1k"},
    {10250, "10.3k"},    // exact half: away from zero, not to even
    {10650, "10.7k"},    // 10.65f is 10.6499996 in binary
    {999949, "999.9k"},
    {999950, "1000.0k"}, // carry across every digit
    {999999, "1000.0k"},
    {1000000, "1.0m"},
    {1050000, "1.1m"},   // 1.05f is 1.0499999 in binary
    {1150000, "1.2m"},
    {1250000, "1.3m"},
    {1500000, "1.5m"},
    {999999999, "1000.0m"},
    {1000000000, "1.0g"},
    {2000000000, "2.0g"},
    {2147483646, "2.1g"},
    {2147483647, ""},    // the largest int is hidden
};

TEST(GameConfigFormatNumber, MatchesTable) {
    for (const auto& c : kFormatCases) {
        // The input goes into the failure message, because the expected text alone does not
        // identify a row: "10.0k" and "1000.0k" each occur twice.
        EXPECT_EQ(GameConfig::FormatNumber(c.n), c.text) << "n = " << c.n;
    }
}

TEST(GameConfigRandomSpeedFactor, FirstTwentyBillsLeaveOnASchedule) {
    // The factor starts at 0.2 and grows by 0.05 per bill: bill 1 gets 0.25 and bill 19 gets 0.2 +
    // 19 * 0.05 = 1.15. The last check has a wider tolerance for float rounding.
    EXPECT_FLOAT_EQ(GameConfig::RandomSpeedFactor(0), 0.2f);
    EXPECT_FLOAT_EQ(GameConfig::RandomSpeedFactor(1), 0.25f);
    EXPECT_NEAR(GameConfig::RandomSpeedFactor(19), 1.15f, 1e-5f);
}

TEST(GameConfigRandomSpeedFactor, LaterBillsAreRandomWithinTheSameSpan) {
    // A fixed seed makes the draws the same on each run, so the count of different values below
    // cannot fail now and then.
    platform::Random::InitState(7);
    std::set<float> seen;
    for (int i = 20; i < 220; ++i) {
        const float f = GameConfig::RandomSpeedFactor(i);
        EXPECT_GE(f, 0.2f);
        EXPECT_LE(f, 1.0f);
        seen.insert(f);
    }
    // Of 200 draws more than half must differ, which rules out a constant or a short repeating
    // schedule while leaving room for repeats.
    EXPECT_GT(seen.size(), 100u);
}

TEST(GameConfigTypeOfFacility, GateBalloonStoreAndRides) {
    // Facility 0 has type 1 and facility 3 has type 4; the rest give 2, including -1 and 14, which
    // lie just outside the 14 facilities. This function has no error value.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {3, 4}, {1, 2}, {13, 2}, {-1, 2}, {14, 2}};
    for (const auto& [facility, type] : cases) {
        EXPECT_EQ(GameConfig::TypeOfFacility(facility), type) << "facility " << facility;
    }
}

TEST(GameConfigTables, SpotValues) {
    EXPECT_EQ(GameConfig::unlockCosts[0][0], 50);
    EXPECT_EQ(GameConfig::unlockCosts[3][2], 400);
    EXPECT_EQ(GameConfig::unlockCosts[13][2], 6730000);
    EXPECT_EQ(GameConfig::staffPrices[10][1], 3050000);
    EXPECT_EQ(GameConfig::staffPrices[10][2], 224000);
    EXPECT_EQ(GameConfig::staffPrices[13][2], 14800000);
    for (int price : GameConfig::staffPrices[3]) EXPECT_EQ(price, 0);
    EXPECT_EQ(GameConfig::billsPerRide[0], 1);
    EXPECT_EQ(GameConfig::billsPerRide[13], 30);
    EXPECT_EQ(GameConfig::rideSeconds[0], 0.f);
    EXPECT_EQ(GameConfig::rideSeconds[3], 0.f);
    EXPECT_EQ(GameConfig::rideSeconds[12], 9.f);
    EXPECT_FLOAT_EQ(GameConfig::incomeBoostRate, 0.3f);
    EXPECT_EQ(GameConfig::billsPerStack, 150);
    EXPECT_EQ(GameConfig::vipMultiplier, 20);
}

TEST(GameConfigTables, UnlockOrderPositions) {
    EXPECT_EQ(GameConfig::UnlockOrderIndex(-1, 0), 0);  // the park gate comes first
    EXPECT_EQ(GameConfig::UnlockOrderIndex(3, 0), 3);
    EXPECT_EQ(GameConfig::UnlockOrderIndex(2, 1), 8);
    // A pair that is not in the order gives -1. Zero could not serve for that, as it is the valid
    // first position, held by the park gate.
    EXPECT_EQ(GameConfig::UnlockOrderIndex(5, 0), -1);
    EXPECT_EQ(GameConfig::UnlockOrderIndex(0, 2), -1);
}

// Counts messages of type error and no others, so a test can tell a lookup that failed from one
// that found a zero.
class GameConfigLookup : public ::testing::Test {
protected:
    void SetUp() override {
        hook_ = platform::Log::AddHook([this](const std::string&, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) ++errors_;
        });
    }
    // The hook captures the fixture, which is freed after the test, so it must be removed here.
    void TearDown() override { platform::Log::RemoveHook(hook_); }

    int hook_ = 0;
    int errors_ = 0;
};

TEST_F(GameConfigLookup, InRangeReadsTheTables) {
    // The same cells that the table test reads directly, now through the checked functions: both
    // ways must agree and log nothing.
    EXPECT_EQ(GameConfig::UnlockCost(13, 2), 6730000);
    EXPECT_EQ(GameConfig::StaffPrice(10, 2), 224000);
    EXPECT_EQ(GameConfig::BillsPerRide(6), 12);
    EXPECT_EQ(GameConfig::RideSeconds(4), 7.f);
    EXPECT_EQ(errors_, 0);
}

// Covers both ends of each kind of index: 14 and 3 are one past the last row and column, -1 is one
// before the first. Zero is also a real price, as in the staff row of facility 3, so the log is
// what marks a failure: six calls, six errors.
TEST_F(GameConfigLookup, OutOfRangeLogsAndGivesZero) {
    EXPECT_EQ(GameConfig::UnlockCost(14, 0), 0);
    EXPECT_EQ(GameConfig::UnlockCost(0, 3), 0);
    EXPECT_EQ(GameConfig::StaffPrice(-1, 0), 0);
    EXPECT_EQ(GameConfig::StaffPrice(0, -1), 0);
    EXPECT_EQ(GameConfig::BillsPerRide(14), 0);
    EXPECT_EQ(GameConfig::RideSeconds(-1), 0.f);
    EXPECT_EQ(errors_, 6);
}

}  // namespace
