// What only the file-backed store does: persist, share the file, and fail
// gracefully when the file is unusable, missing or damaged.
#include "platform/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/LogCapture.h"
#include "platform/storage/TempDir.h"

namespace platform {
namespace {

using storage_test::LogCapture;
using storage_test::TempDir;
namespace fs = std::filesystem;

// Direct access to the file, as the sqlite3 shell or a hand edit would have.
class RawDb {
public:
    // Opened without the create flag, so the file must already exist: tests open the store first,
    // which also makes the table.
    explicit RawDb(const std::string& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Each row as its columns joined by '|', NULL spelled out.
    std::vector<std::string> Rows(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        // SQL that does not compile gives an empty list, so the caller's comparison fails instead
        // of the test crashing.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                // SQLite converts numbers to text here and returns a null pointer for NULL. The
                // text lasts only until the next step, so it is copied into the row at once.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                row += (c ? "|" : "") + std::string(text ? text : "NULL");
            }
            rows.push_back(row);
        }
        // Must come before the connection closes, since sqlite3_close refuses while a statement is
        // still open.
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

// Gives each test its own folder and records the log from before the store opens, so errors raised
// by Open are seen too.
class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.Valid()); }
    std::string PrefsPath() const { return dir_.File(SqliteKeyValueStore::kFileName); }

    TempDir dir_;
    LogCapture log_;
};

TEST_F(SqliteKeyValueStoreTest, ReopenedFileHoldsWhatWasWritten) {
    {
        // The inner scope destroys this store before the file is opened again, so the values read
        // below come from the file and not from memory.
        auto store = SqliteKeyValueStore::Open(PrefsPath());
        ASSERT_TRUE(store->SetInt("GameVoiceOn", 0));
        ASSERT_TRUE(store->SetFloat("LevelStartTime", 12.75f));
        ASSERT_TRUE(store->SetString("NewProfile.dat", R"({"level":3})"));
        ASSERT_TRUE(store->SetInt("gone", 1));
        ASSERT_TRUE(store->DeleteKey("gone"));
    }
    auto store = SqliteKeyValueStore::Open(PrefsPath());
    ASSERT_TRUE(store->IsOpen());
    // The default 1 differs from the stored 0, so a lost entry would show.
    EXPECT_EQ(store->GetInt("GameVoiceOn", 1), 0);
    EXPECT_EQ(store->GetFloat("LevelStartTime"), 12.75f);
    EXPECT_EQ(store->GetString("NewProfile.dat"), R"({"level":3})");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SqliteKeyValueStoreTest, FileLayoutIsTheDocumentedOne) {
    auto store = SqliteKeyValueStore::Open(PrefsPath());
    ASSERT_TRUE(store->SetInt("i", 5));
    ASSERT_TRUE(store->SetFloat("f", 0.5f));
    ASSERT_TRUE(store->SetString("s", "hi"));

    RawDb raw(PrefsPath());
    // The type column tells which value column is filled: 1 for ivalue, 2 for fvalue, 3 for
    // svalue, with the other two NULL. SetFloat("f", 0.5f) therefore reads back as
    // "f|2|NULL|0.5|NULL".
    EXPECT_EQ(raw.Rows("SELECT key, type, ivalue, fvalue, svalue FROM kv ORDER BY key"),
              (std::vector<std::string>{"f|2|NULL|0.5|NULL", "i|1|5|NULL|NULL", "s|3|NULL|NULL|hi"}));
    // WAL mode is recorded in the file itself, so a separate connection reports it as well.
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

struct CheckpointPlan {
    static constexpr int kRounds = 4;
    static constexpr int kWritesPerRound = 700;  // past the checkpoint threshold each round
    // An upper limit only: a checkpoint that never finishes makes the test fail instead of hang.
    static constexpr auto kWaitForCheckpoint = std::chrono::seconds(20);
};

// The log is copied back off the writer's thread, and it starts over instead
// of growing with every write of a long game.
TEST_F(SqliteKeyValueStoreTest, LogIsCheckpointedInTheBackgroundAndStartsOver) {
    using Plan = CheckpointPlan;
    auto store = SqliteKeyValueStore::Open(PrefsPath());
    // The appended number makes each write of a round differ from the one before, and shows at the
    // end which write survived.
    const std::string profile(1500, 'p');
    std::vector<std::uintmax_t> logSizes;
    for (int round = 0; round < Plan::kRounds; ++round) {
        for (int i = 0; i < Plan::kWritesPerRound; ++i) ASSERT_TRUE(store->SetString("NewProfile.dat", profile + std::to_string(i)));
        // The last write asked for one more; once none is asked for or running,
        // that one has copied the whole log and the next write starts it over.
        const int before = store->CheckpointsDone();
        const auto until = std::chrono::steady_clock::now() + Plan::kWaitForCheckpoint;
        // Waits until nothing is pending and the count has passed its earlier value. Checking only
        // the pending flag could end the wait without a checkpoint having finished since the count
        // was read.
        while ((store->CheckpointPending() || store->CheckpointsDone() == before) &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_GT(store->CheckpointsDone(), before) << "round " << round;
        ASSERT_FALSE(store->CheckpointPending()) << "round " << round;
        // By default SQLite restarts the log by overwriting it from the beginning without
        // shrinking the file, so the size shows the longest the log has been. If round one left 4
        // MB, the last may show just under 6 MB, while a log that kept growing would be near 16
        // MB.
        logSizes.push_back(fs::file_size(PrefsPath() + "-wal"));
    }
    // Each round writes as much; a log that never started over would hold all rounds.
    EXPECT_LT(logSizes.back(), logSizes.front() * 3 / 2) << logSizes.front() << " then " << logSizes.back();
    EXPECT_TRUE(store->CheckIntegrity());
    // The last write of the last round ends in 699; reading it back shows that restarting the log
    // lost nothing.
    EXPECT_EQ(store->GetString("NewProfile.dat"), profile + std::to_string(Plan::kWritesPerRound - 1));
}

// Each store must look at the file when it reads. A value remembered in memory would make game
// return its own 1 after other had written 2.
TEST_F(SqliteKeyValueStoreTest, TwoConnectionsSeeEachOthersWrites) {
    auto game = SqliteKeyValueStore::Open(PrefsPath());
    auto other = SqliteKeyValueStore::Open(PrefsPath());
    ASSERT_TRUE(game->SetInt("n", 1));
    EXPECT_EQ(other->GetInt("n"), 1);
    ASSERT_TRUE(other->SetInt("n", 2));
    EXPECT_EQ(game->GetInt("n"), 2);
}

TEST_F(SqliteKeyValueStoreTest, DamagedEntriesReadAsTheDefault) {
    struct Damage {
        const char* key;
        const char* sql;
    };
    // Each row is one the setters would not write: 1099511627776 is 2^40 and does not fit an int,
    // 1e300 does not fit a float, and the others hold text, NULL or a blob where the type code
    // promises something else, or a type code that is not known.
    const Damage damages[] = {
        {"too_big", "INSERT INTO kv VALUES('too_big', 1, 1099511627776, NULL, NULL)"},
        {"text_int", "INSERT INTO kv VALUES('text_int', 1, 'abc', NULL, NULL)"},
        {"huge_float", "INSERT INTO kv VALUES('huge_float', 2, NULL, 1e300, NULL)"},
        {"text_float", "INSERT INTO kv VALUES('text_float', 2, NULL, 'abc', NULL)"},
        {"null_string", "INSERT INTO kv VALUES('null_string', 3, NULL, NULL, NULL)"},
        {"blob_string", "INSERT INTO kv VALUES('blob_string', 3, NULL, NULL, x'00ff')"},
        {"unknown_type", "INSERT INTO kv VALUES('unknown_type', 9, 1, 1.0, 'x')"},
    };
    auto store = SqliteKeyValueStore::Open(PrefsPath());
    // Opened after the store, which has created the file and the kv table that the inserts need.
    RawDb raw(PrefsPath());
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.key);
        ASSERT_TRUE(raw.Exec(damage.sql));
        // Drops the warnings of the previous entry, so the check below counts only those for this
        // one.
        log_.Clear();
        // HasKey goes by the row being there, not by its value being readable.
        EXPECT_TRUE(store->HasKey(damage.key));
        // All three getters must give their default: one meets the damaged value, the others a
        // type that is not theirs.
        EXPECT_EQ(store->GetInt(damage.key, -1), -1);
        EXPECT_EQ(store->GetFloat(damage.key, -1.f), -1.f);
        EXPECT_EQ(store->GetString(damage.key, "d"), "d");
        EXPECT_FALSE(log_.Warnings().empty());
        // The next write repairs the entry.
        ASSERT_TRUE(store->SetInt(damage.key, 4));
        EXPECT_EQ(store->GetInt(damage.key), 4);
    }
}

// One way to get a path that cannot be opened as a store. The make function sets up the folder as
// needed and returns the path to try.
struct UnusablePath {
    const char* name;
    std::function<std::string(const TempDir&)> make;
};
void PrintTo(const UnusablePath& path, std::ostream* out) { *out << path.name; }

// The cases fail at different points: no parent folder, a file used as a folder, a folder used as
// a file, and content that is no database. SQLite would accept the empty path and open a temporary
// database, so the store has to refuse that one itself.
const UnusablePath kUnusablePaths[] = {
    {"MissingFolder", [](const TempDir& dir) { return dir.File("missing/prefs.sqlite3"); }},
    {"UnderRegularFile",
     [](const TempDir& dir) {
         std::ofstream(dir.File("file")) << "x";
         return dir.File("file/prefs.sqlite3");
     }},
    {"Directory", [](const TempDir& dir) { return dir.Path().string(); }},
    {"NotADatabase",
     [](const TempDir& dir) {
         std::ofstream(dir.File("notes.txt")) << std::string(4096, 'n');
         return dir.File("notes.txt");
     }},
    {"EmptyPath", [](const TempDir&) { return std::string(); }},
};

class SqliteUnusablePathTest : public ::testing::TestWithParam<UnusablePath> {
protected:
    TempDir dir_;
    LogCapture log_;
};

TEST_P(SqliteUnusablePathTest, StoreIsClosedAndEveryOperationFails) {
    ASSERT_TRUE(dir_.Valid());
    const std::string path = GetParam().make(dir_);
    auto store = SqliteKeyValueStore::Open(path);
    // Open returns an object even on failure, so callers ask IsOpen and need no null check.
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->IsOpen());
    EXPECT_FALSE(log_.Errors().empty());

    // Opening has already logged errors; they are dropped so that the count below covers only the
    // calls that follow.
    log_.Clear();
    EXPECT_FALSE(store->SetInt("k", 1));
    EXPECT_FALSE(store->SetFloat("k", 1.f));
    EXPECT_FALSE(store->SetString("k", "v"));
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", 9), 9);
    EXPECT_EQ(store->GetFloat("k", 9.f), 9.f);
    EXPECT_EQ(store->GetString("k", "d"), "d");
    EXPECT_FALSE(store->DeleteKey("k"));
    EXPECT_FALSE(store->DeleteAll());
    EXPECT_FALSE(store->CheckIntegrity());
    // Ten calls, ten errors: on a closed store reads, HasKey and CheckIntegrity report an error
    // too, not just writes.
    EXPECT_EQ(log_.Errors().size(), 10u);
}

TEST_F(SqliteKeyValueStoreTest, ForeignFileIsLeftUntouched) {
    const std::string path = dir_.File("notes.txt");
    const std::string text(4096, 'n');
    std::ofstream(path) << text;
    // The returned store is destroyed at the end of this statement, so the comparison covers
    // closing as well as opening.
    SqliteKeyValueStore::Open(path);
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
}

INSTANTIATE_TEST_SUITE_P(Paths, SqliteUnusablePathTest, ::testing::ValuesIn(kUnusablePaths),
                         [](const ::testing::TestParamInfo<UnusablePath>& info) { return info.param.name; });

// The file disappearing under an open store: root can write anywhere, so this
// is the failure a test can really cause.
struct Vanishing {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& file)> act;
};
void PrintTo(const Vanishing& vanishing, std::ostream* out) { *out << vanishing.name; }

// Each action gets both paths and uses what it needs. The moved file stays in the same folder, so
// only its name changes.
const Vanishing kVanishings[] = {
    {"FolderDeleted", [](const fs::path& folder, const fs::path&) { fs::remove_all(folder); }},
    {"FileDeleted", [](const fs::path&, const fs::path& file) { fs::remove(file); }},
    {"FileMovedAway", [](const fs::path& folder, const fs::path& file) { fs::rename(file, folder / "moved"); }},
};

class SqliteVanishedFileTest : public ::testing::TestWithParam<Vanishing> {
protected:
    TempDir dir_;
    LogCapture log_;
};

// On POSIX systems an open file outlives its name: SQLite could go on writing to a deleted or
// renamed file and report success, and the data would be lost to the next start. The store has to
// notice and refuse.
TEST_P(SqliteVanishedFileTest, WritesFailInsteadOfGoingNowhere) {
    ASSERT_TRUE(dir_.Valid());
    // A folder inside the temp folder, so that one case can delete it whole while dir_ stays
    // valid.
    const fs::path folder = dir_.Path() / "data";
    const fs::path file = folder / SqliteKeyValueStore::kFileName;
    ASSERT_TRUE(fs::create_directory(folder));
    auto store = SqliteKeyValueStore::Open(file.string());
    // Shows that the store worked before the file vanished, so the failures below come from the
    // action.
    ASSERT_TRUE(store->SetInt("before", 1));

    GetParam().act(folder, file);
    EXPECT_FALSE(store->SetInt("after", 2));
    EXPECT_FALSE(store->SetString("before", "x"));
    EXPECT_FALSE(store->DeleteKey("before"));
    EXPECT_FALSE(store->DeleteAll());
    EXPECT_EQ(log_.Errors().size(), 4u);
}

TEST_F(SqliteKeyValueStoreTest, LogHookMayUseTheStoreAgain) {
    const fs::path folder = dir_.Path() / "data";
    ASSERT_TRUE(fs::create_directory(folder));
    auto store = SqliteKeyValueStore::Open((folder / SqliteKeyValueStore::kFileName).string());
    ASSERT_TRUE(store->SetInt("before", 1));
    // Tells three outcomes apart: -1 if the hook never read, 0 if the key was not found, 1 for the
    // stored value.
    int readInHook = -1;
    // Calls back into the store while it is reporting its own failure. If the store logged while
    // holding a lock that cannot be taken twice, this read would hang.
    const int hook = Log::AddHook([&](const std::string&, const std::string&, LogType type) {
        if (type == LogType::Error && readInHook < 0) readInHook = store->GetInt("before");
    });
    fs::remove_all(folder);
    EXPECT_FALSE(store->SetInt("after", 2));
    // The hook refers to local variables, so it must be removed before they go out of scope.
    Log::RemoveHook(hook);
    EXPECT_EQ(readInHook, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, SqliteVanishedFileTest, ::testing::ValuesIn(kVanishings),
                         [](const ::testing::TestParamInfo<Vanishing>& info) { return info.param.name; });

}  // namespace
}  // namespace platform
