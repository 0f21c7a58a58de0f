#pragma once
// The profile record: the whole persistent state of the game, stored as one
// JSON text. Field names are the stored member names, so they keep their
// original spelling.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct GameData {
    static constexpr int kFacilityCount = 14;    // attraction index 0..13
    static constexpr int kSlotsPerFacility = 3;  // order index / staff post 0..2
    static constexpr int kBusModelCount = 9;     // new-profile length of OwnBus

    // One row per attraction. Loading pads short data up to 14 rows of 3 and
    // keeps whatever the text holds beyond, so [0..13][0..2] is always a valid
    // index and a longer stored table is stored back whole.
    using FacilityTable = std::vector<std::vector<int>>;

    int level = 1;
    int BalloonCount = 2;
    int BusModelId = 0;
    int PeopletotalCount = 0;
    int Money = 0;
    int GateMoney = 200;
    bool inPark = false;
    float busUnlockProgress = 1.0f;
    // Grows with the text: a stored record may own more bus models than 9.
    std::vector<int> OwnBus = NewOwnBus();
    bool FirstTip = true;
    FacilityTable FacilityRemain = FilledTable(-1);
    std::vector<int> MoneyRemain = std::vector<int>(kFacilityCount, 0);
    FacilityTable StaffState = FilledTable(-1);

    bool operator==(const GameData&) const = default;

    // Compact JSON, thirteen members in field order; the float always has a
    // decimal point ("1.0").
    std::string ToJson() const;

    // Reads a stored text member by member, so one odd value never costs the
    // rest of the record. Any JSON number reads as an int (integer part,
    // clamped to the int range), a float (clamped) or a bool (not 0). Missing
    // members and null arrays keep their new-profile values, unknown members
    // are ignored, short arrays are padded and long ones kept. A member (or an
    // entry) that cannot be read at all keeps its new-profile value; one
    // warning names every such member, and so do `unreadable` when given.
    // Only a text that is not an object (bad JSON, "null") gives nullopt and,
    // when error is given, the reason.
    static std::optional<GameData> FromJson(const std::string& text, std::string* error,
                                            std::vector<std::string>* unreadable = nullptr);

    static std::vector<int> NewOwnBus();
    static FacilityTable FilledTable(int value);
};

}  // namespace game
