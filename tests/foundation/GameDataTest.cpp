/*
 * Checks how GameData is written to JSON and read back. Writing is compared with an exact text or
 * by a round trip through ToJson and FromJson. Reading is lenient: starting from new-profile
 * values, the reader takes what it can from the text, fills gaps, converts or clamps odd numbers,
 * and reports a member it could not read by name. FromJson fails as a whole when the text holds no
 * JSON object. The tests share no mutable state, so their order does not matter.
 */
#include "foundation/GameData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace game;

namespace {

// Compared character by character, so member order, the lack of spaces and the "1.0" form are all
// part of the stored format. The same text is also read back and must equal a default GameData.
const std::string kNewProfileText =
    R"({"level":1,"BalloonCount":2,"BusModelId":0,"PeopletotalCount":0,"Money":0,"GateMoney":200,)"
    R"("inPark":false,"busUnlockProgress":1.0,"OwnBus":[1,0,0,0,0,0,0,0,0],"FirstTip":true,)"
    R"("FacilityRemain":[[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],)"
    R"([-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1]],)"
    R"("MoneyRemain":[0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
    R"("StaffState":[[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],)"
    R"([-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1],[-1,-1,-1]]})";

// Parses a text that is expected to be readable. On failure the test is marked failed with the
// text and the error, and a default profile is returned so that the remaining checks can still run
// without touching an empty optional.
GameData Load(const std::string& text) {
    std::string error;
    auto data = GameData::FromJson(text, &error);
    EXPECT_TRUE(data.has_value()) << text << ": " << error;
    return data.value_or(GameData{});
}

// Builds a record in which each member as a whole differs from its new-profile value, so a member
// dropped in writing or reading shows up in the round trip. Single entries may still match the
// default, such as MoneyRemain[0], which is 0 in both.
GameData PlayedProfile() {
    GameData d;
    d.level = 23;
    d.BalloonCount = 7;
    d.BusModelId = 4;
    d.PeopletotalCount = 100;
    d.Money = std::numeric_limits<int>::max();
    d.GateMoney = -3;
    d.inPark = true;
    d.busUnlockProgress = 3.45f;
    // Twelve entries against the nine of a new profile, so the round trip also fails if the list
    // is cut to its default length.
    d.OwnBus = {1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0};
    d.FirstTip = false;
    for (int f = 0; f < GameData::kFacilityCount; ++f) {
        d.MoneyRemain[f] = f * 1000;
        for (int s = 0; s < GameData::kSlotsPerFacility; ++s) {
            d.FacilityRemain[f][s] = f * 10 + s;
            // Cycles through -1, 0 and 1: facility 0 gets -1, 0, 1 and facility 1 gets 0, 1, -1.
            // Neighbouring rows differ, so swapped rows or slots are noticed.
            d.StaffState[f][s] = (f + s) % 3 - 1;
        }
    }
    return d;
}

TEST(GameDataWrite, NewProfileText) { EXPECT_EQ(GameData{}.ToJson(), kNewProfileText); }

TEST(GameDataWrite, FloatAlwaysHasAPointAndNoExponent) {
    struct Case {
        float value;
        const char* text;
    };
    // 1e7 and 1e-5 are values that common float formatting would print with an exponent. 3.45 has
    // no exact float form, so it must come out as the short text and not with trailing rounding
    // digits.
    const Case cases[] = {
        {1.0f, "1.0"},       {1.1f, "1.1"},
        {3.45f, "3.45"},     {0.0f, "0.0"},
        {1e7f, "10000000.0"}, {1e-5f, "0.00001"},
        {std::nanf(""), "1.0"},  // not storable: falls back to the new-profile value
    };
    for (const auto& c : cases) {
        GameData d;
        d.busUnlockProgress = c.value;
        // The closing comma pins the end of the number: "1.1," does not match an output of "1.10"
        // or "1.10000002".
        const std::string expected = std::string("\"busUnlockProgress\":") + c.text + ",";
        EXPECT_NE(d.ToJson().find(expected), std::string::npos) << d.ToJson();
    }
}

TEST(GameDataRead, RoundTripKeepsEveryField) {
    const GameData played = PlayedProfile();
    EXPECT_EQ(Load(played.ToJson()), played);
    EXPECT_EQ(Load(kNewProfileText), GameData{});
}

TEST(GameDataRead, MissingMembersKeepNewProfileValues) {
    EXPECT_EQ(Load("{}"), GameData{});
    const GameData d = Load(R"({"level":5,"Money":70})");
    EXPECT_EQ(d.level, 5);
    EXPECT_EQ(d.Money, 70);
    EXPECT_EQ(d.GateMoney, 200);
    EXPECT_EQ(d.OwnBus, GameData::NewOwnBus());
}

TEST(GameDataRead, UnknownMembersAreIgnored) {
    // Member names are matched by case: "money" counts as unknown, so Money keeps its 0. The
    // nested value in "Extra" must be skipped whole, with "level" after it still read.
    const GameData d = Load(R"({"Extra":{"a":[1,"x",null]},"level":4,"money":9})");
    EXPECT_EQ(d.level, 4);
    EXPECT_EQ(d.Money, 0);
}

TEST(GameDataRead, AnyWholeNumberReadsAsInt) {
    // The spelling of a number does not matter, only its value: 5.0 gives 5 and 2e1 gives 20. The
    // other way round, the integer 2 is accepted for a float member.
    const GameData d = Load(R"({"Money":5.0,"level":2e1,"busUnlockProgress":2,"OwnBus":[1.0,1]})");
    EXPECT_EQ(d.Money, 5);
    EXPECT_EQ(d.level, 20);
    EXPECT_EQ(d.busUnlockProgress, 2.0f);
    EXPECT_EQ(d.OwnBus[1], 1);
}

TEST(GameDataRead, LongerOwnBusIsKept) {
    const GameData d = Load(R"({"OwnBus":[1,0,0,0,0,0,0,0,0,0,0,1]})");
    ASSERT_EQ(d.OwnBus.size(), 12u);
    EXPECT_EQ(d.OwnBus[11], 1);
}

TEST(GameDataRead, ShortArraysArePaddedWithNewProfileValues) {
    EXPECT_EQ(Load(R"({"OwnBus":[]})").OwnBus, GameData::NewOwnBus());
    // Padding starts after the last given entry. The leading 0 stays, although a new profile has 1
    // there.
    EXPECT_EQ(Load(R"({"OwnBus":[0,1]})").OwnBus, (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0}));

    // Padding works on both levels of a table. Row [5] becomes 5, -1, -1, the empty row 2 becomes
    // three times -1, and rows 3 to 13, which the text does not have, are added as new-profile
    // rows.
    const GameData d = Load(R"({"MoneyRemain":[7],"FacilityRemain":[[5],[0,0,0],[]],"StaffState":[[1,1]]})");
    ASSERT_EQ(d.MoneyRemain.size(), 14u);
    EXPECT_EQ(d.MoneyRemain[0], 7);
    EXPECT_EQ(d.MoneyRemain[13], 0);
    ASSERT_EQ(d.FacilityRemain.size(), 14u);
    EXPECT_EQ(d.FacilityRemain[0], (std::vector<int>{5, -1, -1}));
    EXPECT_EQ(d.FacilityRemain[1], (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(d.FacilityRemain[2], (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(d.FacilityRemain[13], (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(d.StaffState[0], (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(d.StaffState[1], (std::vector<int>{-1, -1, -1}));
}

// A longer table or array is a record of a later game version: cutting it
// would store the cut over the player's data.
TEST(GameDataRead, LongerTablesAndArraysKeepTheirLength) {
    // Sixteen rows of four entries, past the usual 14 rows of three, so the table is too long in
    // both directions.
    std::string rows = "[";
    for (int r = 0; r < 16; ++r) rows += std::string(r ? "," : "") + "[0,1,2,3]";
    rows += "]";
    const GameData d = Load(R"({"MoneyRemain":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,9,9],"FacilityRemain":)" + rows +
                            R"(,"StaffState":[[1],[1,1,1,1,1]]})");
    ASSERT_EQ(d.MoneyRemain.size(), 16u);
    EXPECT_EQ(d.MoneyRemain[15], 9);
    ASSERT_EQ(d.FacilityRemain.size(), 16u);
    EXPECT_EQ(d.FacilityRemain[15], (std::vector<int>{0, 1, 2, 3}));
    // Row count and row length are handled apart from each other: two given rows are padded to 14,
    // while the five entries of row 1 are kept.
    ASSERT_EQ(d.StaffState.size(), 14u);
    EXPECT_EQ(d.StaffState[0], (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(d.StaffState[1], (std::vector<int>{1, 1, 1, 1, 1}));
    // The extra entries must survive writing as well, not just the first read.
    EXPECT_EQ(Load(d.ToJson()), d);
}

TEST(GameDataRead, NullArraysCountAsMissing) {
    // Null stands for a missing array, both as a whole member and as a single row. For a plain
    // number it is different: "level":null is reported as unreadable in the next test.
    const GameData d =
        Load(R"({"OwnBus":null,"FacilityRemain":[null,[0,0,0]],"MoneyRemain":null,"StaffState":null})");
    EXPECT_EQ(d.OwnBus, GameData::NewOwnBus());
    EXPECT_EQ(d.FacilityRemain[0], (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(d.FacilityRemain[1], (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(d.MoneyRemain, GameData{}.MoneyRemain);
    EXPECT_EQ(d.StaffState, GameData{}.StaffState);
}

// One odd value must not cost the rest of the record: each member is read on
// its own and "Money":9 always survives beside it.
TEST(GameDataRead, EachMemberIsReadOnItsOwn) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* member;  // the text is {<member>,"Money":9}
        std::function<void(GameData&)> expect;
        const char* unreadable;  // "" when everything reads
    };
    // Fractions are cut toward zero, so 2.5 gives 2 and -2.9 gives -2. Numbers out of range clamp
    // to the nearest limit, so 3000000000 gives the largest int. Neither counts as unreadable. A
    // wrong type does: the member is named, and in an array just the bad entry falls back, so
    // [0,"x",1] keeps its 0 and 1.
    const Case cases[] = {
        {R"("level":2.5)", [](GameData& d) { d.level = 2; }, ""},
        {R"("level":-2.9)", [](GameData& d) { d.level = -2; }, ""},
        {R"("level":1e300)", [](GameData& d) { d.level = kMax; }, ""},
        {R"("PeopletotalCount":3000000000)", [](GameData& d) { d.PeopletotalCount = kMax; }, ""},
        {R"("GateMoney":-3000000000)", [](GameData& d) { d.GateMoney = kMin; }, ""},
        {R"("BusModelId":18446744073709551615)", [](GameData& d) { d.BusModelId = kMax; }, ""},
        {R"("inPark":1)", [](GameData& d) { d.inPark = true; }, ""},
        {R"("FirstTip":0)", [](GameData& d) { d.FirstTip = false; }, ""},
        {R"("FirstTip":0.5)", [](GameData&) {}, ""},
        {R"("busUnlockProgress":1e300)", [](GameData& d) { d.busUnlockProgress = std::numeric_limits<float>::max(); }, ""},
        {R"("busUnlockProgress":3)", [](GameData& d) { d.busUnlockProgress = 3.f; }, ""},
        {R"("OwnBus":[1,0.5,7e9])", [](GameData& d) { d.OwnBus = {1, 0, kMax, 0, 0, 0, 0, 0, 0}; }, ""},
        {R"("level":"abc")", [](GameData&) {}, "level"},
        {R"("level":null)", [](GameData&) {}, "level"},
        {R"("inPark":"true")", [](GameData&) {}, "inPark"},
        {R"("busUnlockProgress":[1])", [](GameData&) {}, "busUnlockProgress"},
        {R"("OwnBus":5)", [](GameData&) {}, "OwnBus"},
        {R"("OwnBus":[0,"x",1])", [](GameData& d) { d.OwnBus = {0, 0, 1, 0, 0, 0, 0, 0, 0}; }, "OwnBus"},
        {R"("MoneyRemain":{})", [](GameData&) {}, "MoneyRemain"},
        {R"("FacilityRemain":[5,[0,0,0]])", [](GameData& d) { d.FacilityRemain[1] = {0, 0, 0}; }, "FacilityRemain"},
        {R"("StaffState":[[0,true,1]])", [](GameData& d) { d.StaffState[0] = {0, -1, 1}; }, "StaffState"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("{") + c.member + R"(,"Money":9})";
        std::vector<std::string> unreadable;
        const auto d = GameData::FromJson(text, nullptr, &unreadable);
        ASSERT_TRUE(d.has_value()) << text;
        GameData expected;
        expected.Money = 9;
        // Applied to a new profile with Money 9, so the comparison below also proves that no other
        // member was disturbed.
        c.expect(expected);
        EXPECT_EQ(*d, expected) << text;
        const std::vector<std::string> named = *c.unreadable ? std::vector<std::string>{c.unreadable}
                                                             : std::vector<std::string>{};
        EXPECT_EQ(unreadable, named) << text;
    }
}

TEST(GameDataRead, OnlyATextThatIsNoObjectFails) {
    // Covers empty and broken text, an object cut off before its closing brace, and valid JSON
    // whose top level is null, an array, a number or a string.
    const char* texts[] = {"null", "", "garbage", R"({"level":1)", "[1,2]", "42", R"("text")"};
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(GameData::FromJson(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
        // The error pointer is optional, so failing must also work with nowhere to put the
        // message.
        EXPECT_FALSE(GameData::FromJson(text, nullptr).has_value()) << text;
    }
}

}  // namespace
