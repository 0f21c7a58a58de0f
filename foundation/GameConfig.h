#pragma once
// The park's economy: fixed tuning values, read-only for the whole run, plus
// the small pure helpers every money display and bill flight uses.
//
// The tables are compile-time constants, so they exist before the first use
// of any member and nothing can write them afterwards.
#include <array>
#include <string>

namespace game {

struct GameConfig {
    static constexpr int kFacilityCount = 14;    // attractions, index 0..13
    static constexpr int kSlotsPerFacility = 3;  // order index / staff post 0..2
    static constexpr int kUnlockOrderLength = 9;

    using SlotTable = std::array<std::array<int, kSlotsPerFacility>, kFacilityCount>;

    // One (attraction, order) pair of the first unlocks; attraction -1 is the
    // park gate, which has no row in the tables.
    struct UnlockSlot {
        int facility;
        int order;
        constexpr bool operator==(const UnlockSlot&) const = default;
    };

    // Scalars.
    static constexpr int balloonCapacity = 2;
    static constexpr int adBalloonCount = 10;
    static constexpr int moneyPerBill = 5;
    static constexpr int maxVisitors = 100;
    static constexpr float incomeBoostRate = 0.3f;
    static constexpr int boostSeconds = 300;
    static constexpr int billsPerStack = 150;
    static constexpr int vipMultiplier = 20;

    // Indexed [attraction][order index].
    static constexpr SlotTable unlockCosts{{
        {50, 300, 6800},
        {100, 1000, 7600},
        {2000, 2900, 16700},
        {400, 400, 400},
        {6000, 9200, 34000},
        {14300, 34600, 129200},
        {30800, 35600, 130800},
        {61600, 65600, 280800},
        {126000, 134000, 704000},
        {252000, 300000, 1180000},
        {504000, 804000, 2000000},
        {1000000, 1300000, 3120000},
        {1820000, 2120000, 4540000},
        {2910000, 3260000, 6730000},
    }};

    // Indexed [attraction][staff post]. Attraction 10, post 2 really is the
    // cheap one (224000): stored progress and balancing depend on it.
    static constexpr SlotTable staffPrices{{
        {2300, 15100, 31600},
        {2600, 15900, 32400},
        {8400, 33200, 62400},
        {0, 0, 0},
        {17500, 63200, 127600},
        {64000, 261600, 554000},
        {64800, 271200, 604000},
        {132400, 654000, 1060000},
        {290400, 1120000, 1880000},
        {754000, 1940000, 2980000},
        {1240000, 3050000, 224000},
        {2060000, 4480000, 6610000},
        {3190000, 6670000, 9880000},
        {4600000, 9940000, 14800000},
    }};

    // Bills a visitor pays at an attraction's entry check, before VIP and boost.
    static constexpr std::array<int, kFacilityCount> billsPerRide{
        1, 2, 4, 8, 6, 8, 12, 16, 18, 20, 22, 24, 26, 30};

    // Shortest ride; a ride lasts up to two seconds longer. The gate (0) and
    // the balloon store (3) are not rides.
    static constexpr std::array<float, kFacilityCount> rideSeconds{
        0.f, 5.f, 10.f, 0.f, 7.f, 5.f, 10.f, 7.f, 6.f, 8.f, 10.f, 5.f, 9.f, 8.f};

    static constexpr std::array<UnlockSlot, kUnlockOrderLength> unlockOrder{{
        {-1, 0}, {1, 0}, {0, 0}, {3, 0}, {0, 1}, {2, 0}, {4, 0}, {1, 1}, {2, 1},
    }};

    // Money text: the number itself below 10000, then one decimal with "k",
    // "m" or "g". The largest int gives the empty text.
    static std::string FormatNumber(int n);

    // Wait in seconds before bill number i (from 0) of a batch starts to fly.
    static float RandomSpeedFactor(int i);

    // Queue path type of an attraction: 1 gate, 4 balloon store, 2 ride.
    static int TypeOfFacility(int facilityIndex);

    // Position of (facility, order) in unlockOrder, or -1 when absent.
    static int UnlockOrderIndex(int facility, int order);

    // Checked lookups for indexes that come from scene data: out of range
    // logs an error and gives 0.
    static int UnlockCost(int facility, int order);
    static int StaffPrice(int facility, int post);
    static int BillsPerRide(int facility);
    static float RideSeconds(int facility);
};

}  // namespace game
