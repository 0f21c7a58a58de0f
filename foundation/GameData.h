#pragma once
// The profile record: the whole persistent state of the game, stored as one
// JSON text. Field names are the stored member names, so they keep their
// original spelling.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct GameData {
    static constexpr int kFacilityCount = 14;    // attraction index 0..13
    static constexpr int kSlotsPerFacility = 3;  // order index / staff post 0..2
    static constexpr int kBusModelCount = 9;     // new-profile length of OwnBus

    // One row per attraction. The shape is fixed: loading pads short data and
    // drops cells beyond it, so [0..13][0..2] is always a valid index.
    using FacilityTable = std::array<std::array<int, kSlotsPerFacility>, kFacilityCount>;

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
    std::array<int, kFacilityCount> MoneyRemain{};
    FacilityTable StaffState = FilledTable(-1);

    bool operator==(const GameData&) const = default;

    // Compact JSON, thirteen members in field order; the float always has a
    // decimal point ("1.0").
    std::string ToJson() const;

    // Reads a stored text. Missing members and null arrays keep their
    // new-profile values, unknown members are ignored, short arrays are padded
    // with new-profile values. Anything that is not such an object (bad JSON,
    // "null", a member of the wrong type) gives nullopt and, when error is
    // given, the reason.
    static std::optional<GameData> FromJson(const std::string& text, std::string* error);

    static std::vector<int> NewOwnBus();
    static FacilityTable FilledTable(int value);
};

}  // namespace game
