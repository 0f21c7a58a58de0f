/*
 * Runs the profile singleton against the fixture's key-value store. A setter changes one GameData
 * record in memory and writes the whole of it as JSON under a single key, and the money and
 * passenger setters also post an event. Tests that need a stored profile put its text under the
 * key before the first Instance() call, or drop the engine and build a new one to play a second
 * run. Results are checked in the record, in the stored text and in the captured log. The last
 * tests replace the fixture's store with a real SQLite file to follow values from one run to the
 * next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SqliteKeyValueStore.h"

namespace game {
namespace {

using test::GameTest;

// Counts the profile's two events.
class ProfileListener : public platform::Component {
public:
    // Kept in order of arrival, so one comparison checks which events came, how many and in what
    // order.
    std::vector<GameEventType> heard;
    // Holds the sender of the latest event only; each event overwrites it.
    platform::Component* sender = nullptr;
    void On(GameEventType id, platform::Component* from, const std::any&) {
        heard.push_back(id);
        sender = from;
    }
};

class NewProfileTest : public GameTest {
protected:
    // Reads the store directly, not through the profile, so a value that reached only memory does
    // not show up here.
    std::string Stored() { return slate.store->GetString(NewProfile::saveKey); }
    // Has to come before any other Instance() call of the run: the text is read when the profile
    // is created, so a profile that already exists would keep its old record.
    NewProfile* LoadFrom(const std::string& text) {
        slate.store->SetString(NewProfile::saveKey, text);
        return NewProfile::Instance();
    }
    // Hears only what is posted after this call. Level and GateMoney have no subscription here, so
    // a test sees them only through the store or the record.
    ProfileListener* Listen() {
        auto* l = platform::GameObject::Create("listener")->AddComponent<ProfileListener>();
        for (auto id : {GameEventType::OnMoneyChange, GameEventType::OnPeopleChange}) {
            EventManager::Instance()->AddGameEventListener(id, GameEventHandler(l, &ProfileListener::On));
        }
        return l;
    }
};

TEST_F(NewProfileTest, FirstRunReadsANewProfileAndWritesOnlyOnTheFirstSet) {
    NewProfile* profile = NewProfile::Instance();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Data(), GameData{});
    // Tells "not written" from "default record written": both would give the same Data(), but only
    // the second leaves a key.
    EXPECT_FALSE(slate.store->HasKey(NewProfile::saveKey));

    profile->Level(2);
    // The expected text comes from a new record with one field changed, so the test does not
    // depend on how the JSON is spelled.
    GameData expected;
    expected.level = 2;
    EXPECT_EQ(Stored(), expected.ToJson());
}

TEST_F(NewProfileTest, EverySetStoresTheWholeRecord) {
    NewProfile* p = NewProfile::Instance();
    // One closure for each setter, so that the store can be compared after every single call and a
    // failure names its index.
    const std::vector<std::function<void()>> sets = {
        [&] { p->Level(9); },           [&] { p->Money(50); },
        [&] { p->GateMoney(7); },       [&] { p->InPark(true); },
        [&] { p->useBusModelId(3); },   [&] { p->OwnBus({1, 1, 1}); },
        [&] { p->FirstTip(false); },    [&] { p->PeopletotaltCount(12); },
        [&] { p->GetBusUnlockProgress(2.5f); },   [&] { p->GameBalloonCount(4); },
        [&] { p->SetStaffState(13, 2, 1); },      [&] { p->SetFacilityRemain(0, 1, 300); },
        [&] { p->SetMoneyRemain(5, 80); },
    };
    for (size_t i = 0; i < sets.size(); ++i) {
        sets[i]();
        EXPECT_EQ(Stored(), p->Data().ToJson()) << "set " << i;
    }
    // Text and record would still agree if a setter changed the wrong field, so each value is also
    // checked by itself. Doing it after all the sets shows too that no later set undid an earlier
    // one.
    const GameData& d = p->Data();
    EXPECT_EQ(d.level, 9);
    EXPECT_EQ(d.Money, 50);
    EXPECT_EQ(d.GateMoney, 7);
    EXPECT_TRUE(d.inPark);
    EXPECT_EQ(d.BusModelId, 3);
    // The setter takes the vector as given: three entries stay three. Padding to nine happens when
    // stored text is loaded.
    EXPECT_EQ(d.OwnBus, (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(d.FirstTip);
    EXPECT_EQ(d.PeopletotalCount, 12);
    EXPECT_FLOAT_EQ(d.busUnlockProgress, 2.5f);
    EXPECT_EQ(d.BalloonCount, 4);
    EXPECT_EQ(p->GetStaffState(13, 2), 1);
    EXPECT_EQ(p->GetFacilityRemain(0, 1), 300);
    EXPECT_EQ(p->GetMoneyRemain(5), 80);
}

TEST_F(NewProfileTest, MoneyAndPassengerSetsPostEvenWhenUnchanged) {
    NewProfile* p = NewProfile::Instance();
    ProfileListener* l = Listen();
    p->Money(0);  // same as the new profile's
    p->PeopletotaltCount(3);
    p->Level(5);
    p->GateMoney(1);
    // Four sets, two events: the unchanged Money(0) posts as well, while Level and GateMoney post
    // neither of these ids.
    EXPECT_EQ(l->heard, (std::vector<GameEventType>{GameEventType::OnMoneyChange, GameEventType::OnPeopleChange}));
    EXPECT_EQ(l->sender, p);
    EXPECT_TRUE(slate.store->HasKey(NewProfile::saveKey));
}

TEST_F(NewProfileTest, ListenerSeesTheNewValueAlreadyAssigned) {
    NewProfile* p = NewProfile::Instance();
    ProfileListener* l = Listen();
    // A new profile holds 0 money, so -1 means the handler never ran and 0 would mean that it ran
    // before the assignment.
    int seen = -1;
    struct Reader : platform::Component {
        int* out = nullptr;
        // Asks the profile from inside the event. It reads 77 only if the setter assigns the field
        // before posting.
        void On(GameEventType, platform::Component*, const std::any&) { *out = NewProfile::Instance()->Money(); }
    };
    auto* r = l->gameObject()->AddComponent<Reader>();
    r->out = &seen;
    EventManager::Instance()->AddGameEventListener(GameEventType::OnMoneyChange, GameEventHandler(r, &Reader::On));
    p->Money(77);
    EXPECT_EQ(seen, 77);
}

TEST_F(NewProfileTest, MissingEventBusIsLoggedAndTheSetStillStores) {
    NewProfile* p = NewProfile::Instance();
    platform::Destroy(EventManager::Instance()->gameObject());
    // Destroy only marks the object until the frame ends, so a step is run before the set.
    Step();
    p->Money(8);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "NewProfile: no EventManager for OnMoneyChange"));
    EXPECT_NE(Stored().find("\"Money\":8"), std::string::npos);
}

TEST_F(NewProfileTest, OwnBusChangedInPlaceIsStoredByTheNextSet) {
    NewProfile* p = NewProfile::Instance();
    // OwnBus() gives access to the vector inside the record. Writing through it stores nothing by
    // itself; the InPark set below writes the whole record and takes the change along.
    p->OwnBus()[4] = 1;
    p->InPark(true);
    auto reloaded = GameData::FromJson(Stored(), nullptr);
    ASSERT_TRUE(reloaded);
    // A new profile owns only the first of nine buses; the 1 at index 4 is the change made in
    // place.
    EXPECT_EQ(reloaded->OwnBus, (std::vector<int>{1, 0, 0, 0, 1, 0, 0, 0, 0}));
}

// Stored text is outside input: short arrays are padded with new-profile
// values, null arrays count as missing, a longer OwnBus is kept.
TEST_F(NewProfileTest, StoredRecordIsPaddedToTheNewProfileShape) {
    NewProfile* p = LoadFrom(
        R"({"level":4,"OwnBus":[1,1],"FacilityRemain":[[0,5],[7]],"StaffState":null,"MoneyRemain":[9]})");
    EXPECT_EQ(p->Level(), 4);
    // GateMoney is not in the text at all, so it keeps the new profile's 200.
    EXPECT_EQ(p->GateMoney(), 200);
    EXPECT_EQ(p->OwnBus(), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0}));
    // Row 0 was stored as [0,5] and becomes [0,5,-1]; row 1 was [7] and becomes [7,-1,-1]. Padding
    // works inside a row as well as on missing rows, which is why row 13 reads -1 too.
    EXPECT_EQ(p->GetFacilityRemain(0, 1), 5);
    EXPECT_EQ(p->GetFacilityRemain(0, 2), -1);
    EXPECT_EQ(p->GetFacilityRemain(1, 0), 7);
    EXPECT_EQ(p->GetFacilityRemain(1, 1), -1);
    EXPECT_EQ(p->GetFacilityRemain(13, 2), -1);
    EXPECT_EQ(p->GetStaffState(6, 1), -1);
    EXPECT_EQ(p->GetMoneyRemain(0), 9);
    // MoneyRemain is filled up with 0, unlike the two tables above, where an empty slot is -1.
    EXPECT_EQ(p->GetMoneyRemain(13), 0);
}

TEST_F(NewProfileTest, LongerOwnBusIsKept) {
    // Twelve entries, three more than a new profile has. Cutting the array to nine would lose the
    // last three on the next store.
    NewProfile* p = LoadFrom(R"({"OwnBus":[1,0,0,0,0,0,0,0,0,1,1,1]})");
    EXPECT_EQ(p->OwnBus().size(), 12u);
    // Setting another field is enough to write OwnBus back, because each store writes the whole
    // record.
    p->Money(1);
    EXPECT_NE(Stored().find("\"OwnBus\":[1,0,0,0,0,0,0,0,0,1,1,1]"), std::string::npos);
}

TEST_F(NewProfileTest, UnreadableTextGivesANewProfileAndIsLogged) {
    // Covers text that does not parse as well as valid JSON that is not an object, such as null
    // and an array.
    const char* texts[] = {"null", "{not json", "[1,2,3]", ""};
    for (const char* text : texts) {
        engine.reset();  // a fresh run: the profile loads again
        engine = std::make_unique<platform::Engine>();
        // Without this, the warning from the previous text would satisfy the check of this round.
        lines.clear();
        NewProfile* p = LoadFrom(text);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Data(), GameData{}) << text;
        EXPECT_TRUE(Logged(platform::LogType::Warning, "NewProfile: the stored profile cannot be read")) << text;
        p->Level(1);  // the bad text is replaced by the first store
        // Level 1 is what a new profile has anyway, so the stored text must match a new record
        // exactly.
        EXPECT_EQ(Stored(), GameData{}.ToJson()) << text;
    }
}

// The odd member is named once and the next store keeps the player's progress.
TEST_F(NewProfileTest, OddMemberCostsOnlyItselfAndProgressIsStoredBack) {
    struct Case {
        const char* text;
        const char* logged;  // nullptr: nothing to report
    };
    // The first three hold a value that does not fit its member: a fraction, a number above the
    // int maximum of 2147483647, and a number for a bool. These pass without a warning. The last
    // two hold a value of another kind and are named in the log. Money must come through as 9 in
    // all five.
    const Case cases[] = {
        {R"({"level":2.5,"Money":9})", nullptr},
        {R"({"Money":9,"PeopletotalCount":3000000000})", nullptr},
        {R"({"inPark":1,"Money":9})", nullptr},
        {R"({"inPark":"yes","Money":9})", "\"inPark\""},
        {R"({"Money":9,"OwnBus":[1,{}],"StaffState":7})", "\"OwnBus\", \"StaffState\""},
    };
    for (const Case& c : cases) {
        engine.reset();
        engine = std::make_unique<platform::Engine>();
        lines.clear();
        NewProfile* p = LoadFrom(c.text);
        EXPECT_EQ(p->Money(), 9) << c.text;
        const bool warned = Logged(platform::LogType::Warning, "cannot be read");
        EXPECT_EQ(warned, c.logged != nullptr) << c.text;
        // The last case expects both names in one fragment, so they have to appear in the same
        // message and in this order.
        if (c.logged) EXPECT_TRUE(Logged(platform::LogType::Warning, c.logged)) << c.text;
        p->GateMoney(5);
        // The comma ends the number, so 90 or 9.5 would not match.
        EXPECT_NE(Stored().find("\"Money\":9,"), std::string::npos) << c.text;
    }
}

TEST_F(NewProfileTest, CountersSaturateAndKeepTheirFloor) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int value;
        // Wider than the counter, so a step can be far larger than the counter's whole range.
        long long delta;
        int floor;
        int expected;
    };
    // Results are held between the floor and the int maximum: 5 - 3 gives 2 untouched, 0 - 1 stops
    // at floor 0, and 1 - 1 stops at floor 1. At kMax a step of 1 stays there instead of wrapping
    // to a negative number, and kMin - 1 stays at kMin. The two long long extremes end at kMax and
    // kMin.
    const Case cases[] = {
        {kMax, 1, 0, kMax},          {kMax - 1, 1, 0, kMax},
        {0, -1, 0, 0},               {5, -3, 0, 2},
        {1, -1, 1, 1},               {kMin, -1, kMin, kMin},
        {kMin, 1, kMin, kMin + 1},   {0, std::numeric_limits<long long>::max(), 0, kMax},
        {kMax, std::numeric_limits<long long>::min(), kMin, kMin},
        {-7, 1, 0, 0},  // a stored count below the floor comes back to it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NewProfile::CountStep(c.value, c.delta, c.floor), c.expected) << c.value << " + " << c.delta;
    }

    // Both big counters start at the int maximum, and level and balloons start low, so that each
    // step below runs into a limit.
    NewProfile* p = LoadFrom(R"({"PeopletotalCount":2147483647,"Money":2147483647,"level":1,"BalloonCount":0})");
    ProfileListener* l = Listen();
    p->AddPeople(1);
    p->AddMoney(5);
    p->AddLevel(-1);
    p->AddBalloons(-1);
    EXPECT_EQ(p->PeopletotaltCount(), kMax);
    EXPECT_EQ(p->Money(), kMax);
    EXPECT_EQ(p->Level(), NewProfile::CounterFloor::kLevel);
    EXPECT_EQ(p->GameBalloonCount(), NewProfile::CounterFloor::kBalloons);
    // Both events are posted although neither value could change, in the order of the calls.
    EXPECT_EQ(l->heard, (std::vector<GameEventType>{GameEventType::OnPeopleChange, GameEventType::OnMoneyChange}));
    EXPECT_NE(Stored().find("\"PeopletotalCount\":2147483647,"), std::string::npos);
}

TEST_F(NewProfileTest, IndexedAccessOutsideTheTableIsChecked) {
    struct Case {
        int facility;
        int slot;
    };
    // The table has facilities 0 to 13 and slots 0 to 2. The first four pairs each break one bound
    // by one, the last breaks both by far.
    const Case outside[] = {{-1, 0}, {14, 0}, {0, -1}, {0, 3}, {100, 100}};
    NewProfile* p = NewProfile::Instance();
    for (const Case& c : outside) {
        EXPECT_EQ(p->GetStaffState(c.facility, c.slot), -1);
        EXPECT_EQ(p->GetFacilityRemain(c.facility, c.slot), -1);
        // Cleared for each pair, so every pair has to log its own two errors.
        lines.clear();
        p->SetStaffState(c.facility, c.slot, 1);
        p->SetFacilityRemain(c.facility, c.slot, 1);
        EXPECT_TRUE(Logged(platform::LogType::Error, "SetStaffState outside the table"));
        EXPECT_TRUE(Logged(platform::LogType::Error, "SetFacilityRemain outside the table"));
    }
    // MoneyRemain is indexed by facility alone, and reading outside it gives 0, not the -1 of the
    // tables above.
    for (int facility : {-1, 14}) {
        EXPECT_EQ(p->GetMoneyRemain(facility), 0);
        p->SetMoneyRemain(facility, 5);
    }
    EXPECT_TRUE(Logged(platform::LogType::Error, "SetMoneyRemain outside the table"));
    EXPECT_FALSE(slate.store->HasKey(NewProfile::saveKey));  // nothing was stored
    EXPECT_EQ(p->Data(), GameData{});
}

TEST_F(NewProfileTest, FailedWriteKeepsTheValueInMemory) {
    NewProfile* p = NewProfile::Instance();
    slate.store->SetFailWrites(true);
    p->Money(40);
    EXPECT_EQ(p->Money(), 40);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "NewProfile: the profile could not be stored"));
    // Only the second refused write can now put a warning in the log.
    lines.clear();
    p->Money(41);  // still refused: said once, not on every set
    EXPECT_FALSE(Logged(platform::LogType::Warning, "NewProfile: the profile could not be stored"));
    slate.store->SetFailWrites(false);
    // This store writes the whole record, so the 41 that was refused before is saved together with
    // the level. No retry of the money set is needed.
    p->Level(3);
    EXPECT_NE(Stored().find("\"Money\":41"), std::string::npos);
}

// A fresh folder for a real storage file, removed afterwards.
class ProfileFolder {
public:
    // The name joins the run's seed with the owner's address, so two owners alive at once in one
    // process do not share a folder. The folder must exist before a storage file can be opened in
    // it.
    explicit ProfileFolder(const void* owner)
        : dir_(std::filesystem::temp_directory_path() /
               ("profile-restart-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(owner)))) {
        std::filesystem::create_directories(dir_);
    }
    ~ProfileFolder() {
        // With an error code, a failed removal is ignored. The throwing overload could end the
        // whole test program from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    // A copy would remove the folder while the original still uses it.
    ProfileFolder(const ProfileFolder&) = delete;
    ProfileFolder& operator=(const ProfileFolder&) = delete;
    std::string File() const { return (dir_ / platform::SqliteKeyValueStore::kFileName).string(); }

private:
    std::filesystem::path dir_;
};

// A restart is a new engine over the same storage file.
TEST_F(NewProfileTest, MoneySetInOneRunIsReadByTheNext) {
    ProfileFolder folder(this);
    const std::string file = folder.File();

    // Has to happen before the first Instance() call, so that the profile reads from and writes to
    // the file.
    platform::Storage::Set(platform::SqliteKeyValueStore::Open(file));
    NewProfile::Instance()->Money(1234);
    NewProfile::Instance()->InPark(true);

    // The profile goes with its engine; the next Instance() call therefore builds a new one, which
    // can know 1234 only from the file.
    engine.reset();
    platform::Storage::Set(platform::SqliteKeyValueStore::Open(file));
    engine = std::make_unique<platform::Engine>();
    NewProfile* again = NewProfile::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Money(), 1234);
    EXPECT_TRUE(again->InPark());

    // The engine goes before the store it uses, and the store before the folder, which is removed
    // when the test returns.
    engine.reset();
    platform::Storage::Set(nullptr);
}

// The store has said that changes are not kept; the profile plays on in memory.
TEST_F(NewProfileTest, ReadOnlyStoreShowsTheProgressAndIsNotWritten) {
    ProfileFolder folder(this);
    const std::string file = folder.File();
    // The writing store is a temporary that ends with this statement, before the file is opened
    // again read-only.
    platform::SqliteKeyValueStore::Open(file)->SetString(NewProfile::saveKey, R"({"Money":1234})");

    engine.reset();
    platform::Storage::Set(platform::SqliteKeyValueStore::OpenReadOnly(file));
    engine = std::make_unique<platform::Engine>();
    lines.clear();
    NewProfile* p = NewProfile::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Money(), 1234);
    p->AddMoney(5);
    EXPECT_EQ(p->Money(), 1239);
    // Unlike a refused write, a read-only store is no failure to report, although the 1239 stays
    // in memory only.
    EXPECT_FALSE(Logged(platform::LogType::Warning, "NewProfile: the profile could not be stored"));

    engine.reset();
    platform::Storage::Set(nullptr);
    // Read through a newly opened store. Even an unchanged profile written back would differ from
    // this text, since it would carry all the other members.
    EXPECT_EQ(platform::SqliteKeyValueStore::Open(file)->GetString(NewProfile::saveKey), R"({"Money":1234})");
}

}  // namespace
}  // namespace game
