/*
 * Turns amounts into short display text, spaces out the bills of a batch, and answers lookups in
 * the constant tables of GameConfig. The helpers keep no state; apart from the random waits, the
 * same arguments give the same result. FormatNumber picks a unit and leaves the rounding to
 * OneDecimal. The four table lookups test their indexes with InTable first, and a bad one is
 * logged through LogBadIndex and answered with 0.
 */
#include "foundation/GameConfig.h"

#include <charconv>
#include <climits>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

namespace {

struct NumberFormat {
    static constexpr int plainBelow = 10000;
    static constexpr int kiloBelow = 1000000;
    static constexpr int megaBelow = 1000000000;
    static constexpr float kilo = 1000.0f;
    static constexpr float mega = 1000000.0f;
    static constexpr float giga = 1000000000.0f;
    static constexpr int hiddenValue = INT_MAX;  // shown as the empty text
};

struct BillFlight {
    static constexpr float firstDelay = 0.2f;
    static constexpr float step = 0.05f;
    static constexpr int steadyBills = 20;  // later bills leave at random times
    static constexpr float randomMin = 0.2f;
    static constexpr float randomMax = 1.0f;
};

struct PathType {
    static constexpr int gateFacility = 0;
    static constexpr int balloonFacility = 3;
    static constexpr int gate = 1;
    static constexpr int ride = 2;
    static constexpr int balloon = 4;
};

// One decimal, rounded half away from zero on the float's shortest decimal
// text (what a player reads as the value), not on its binary value: 10.25 ->
// "10.3" and 1.05f (binary 1.0499999...) -> "1.1". Only used for v >= 0.
std::string OneDecimal(float v) {
    // Without a precision, to_chars writes the shortest digits that read back as the same float,
    // and no point for a whole value, so 12 gives "12" and both decimals stay 0.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    const char* p = buf;
    long long tenths = 0;
    while (p < res.ptr && *p != '.') tenths = tenths * 10 + (*p++ - '0');
    int firstDecimal = 0;
    int secondDecimal = 0;
    if (p < res.ptr) ++p;  // the point
    if (p < res.ptr) firstDecimal = *p++ - '0';
    if (p < res.ptr) secondDecimal = *p - '0';
    // Counting in tenths lets the rounding carry into the whole part: 10.96 gives 100 + 9 + 1 =
    // 110, printed as "11.0".
    tenths = tenths * 10 + firstDecimal + (secondDecimal >= 5 ? 1 : 0);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

bool InTable(int facility, int slot) {
    return facility >= 0 && facility < GameConfig::kFacilityCount && slot >= 0 &&
           slot < GameConfig::kSlotsPerFacility;
}

void LogBadIndex(const char* table, int facility, int slot) {
    platform::Log::Error(std::string("GameConfig: ") + table + " index out of range (" +
                         std::to_string(facility) + ", " + std::to_string(slot) + ")");
}

}  // namespace

std::string GameConfig::FormatNumber(int n) {
    // Negative amounts also end here, so OneDecimal never gets one.
    if (n < NumberFormat::plainBelow) return std::to_string(n);
    if (n < NumberFormat::kiloBelow) return OneDecimal(static_cast<float>(n) / NumberFormat::kilo) + "k";
    if (n < NumberFormat::megaBelow) return OneDecimal(static_cast<float>(n) / NumberFormat::mega) + "m";
    // Tested before the "g" line, which would otherwise print this value as "2.1g".
    if (n == NumberFormat::hiddenValue) return {};
    return OneDecimal(static_cast<float>(n) / NumberFormat::giga) + "g";
}

float GameConfig::RandomSpeedFactor(int i) {
    if (i >= BillFlight::steadyBills) return platform::Random::Range(BillFlight::randomMin, BillFlight::randomMax);
    // Bill 0 waits 0.2 s and bill 19 waits 0.2 + 0.05 * 19 = 1.15 s.
    return BillFlight::firstDelay + BillFlight::step * static_cast<float>(i);
}

int GameConfig::TypeOfFacility(int facilityIndex) {
    if (facilityIndex == PathType::gateFacility) return PathType::gate;
    if (facilityIndex == PathType::balloonFacility) return PathType::balloon;
    // Every other index, out-of-range ones included, counts as a ride.
    return PathType::ride;
}

int GameConfig::UnlockOrderIndex(int facility, int order) {
    for (int i = 0; i < kUnlockOrderLength; ++i) {
        // Both fields must match: (0, 1) gives 4 and the gate pair (-1, 0) gives 0.
        if (unlockOrder[i] == UnlockSlot{facility, order}) return i;
    }
    return -1;
}

int GameConfig::UnlockCost(int facility, int order) {
    if (!InTable(facility, order)) {
        LogBadIndex("unlockCosts", facility, order);
        return 0;
    }
    return unlockCosts[facility][order];
}

int GameConfig::StaffPrice(int facility, int post) {
    if (!InTable(facility, post)) {
        LogBadIndex("staffPrices", facility, post);
        return 0;
    }
    return staffPrices[facility][post];
}

int GameConfig::BillsPerRide(int facility) {
    // This table has a single index, so slot 0 merely satisfies the slot half of InTable.
    if (!InTable(facility, 0)) {
        LogBadIndex("billsPerRide", facility, 0);
        return 0;
    }
    return billsPerRide[facility];
}

float GameConfig::RideSeconds(int facility) {
    if (!InTable(facility, 0)) {
        LogBadIndex("rideSeconds", facility, 0);
        return 0.f;
    }
    return rideSeconds[facility];
}

}  // namespace game
