#include "platform/storage/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct SqliteTuning {
    // Another connection (the checkpointer, the sqlite3 shell) may hold the
    // write lock briefly; wait this long before a write gives up.
    static constexpr int kBusyTimeoutMs = 2000;
    // Log pages after which the background thread copies the log back (the
    // profile adds about two per write; SQLite's own default is 1000).
    static constexpr int kCheckpointPages = 1000;
    // Writes without any pause let no background checkpoint finish, and the
    // log would grow without end: past this the writer copies it back itself.
    static constexpr int kWriterCheckpointPages = 8000;
};

struct StoreFiles {
    static constexpr const char* kLockSuffix = ".lock";
    static constexpr const char* kDamagedSuffix = ".damaged-";
    static constexpr const char* kCompanions[] = {"-wal", "-shm"};
    static constexpr int kMaxAsideTries = 100;
};

struct KvSql {
    static constexpr const char* kProbe = "SELECT count(*) FROM sqlite_schema";
    static constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL";
    // WAL + NORMAL: a commit is in the OS before the call returns, so a killed
    // process loses nothing; only a power cut may drop the last commits.
    static constexpr const char* kSynchronous = "PRAGMA synchronous=NORMAL";
    static constexpr const char* kCreateTable =
        "CREATE TABLE IF NOT EXISTS kv("
        "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
        "ivalue INTEGER, fvalue REAL, svalue TEXT)";
    static constexpr const char* kIntegrityCheck = "PRAGMA integrity_check";
    // Cheap at this size and catches broken pages and indexes; run at every open.
    static constexpr const char* kQuickCheck = "PRAGMA quick_check";
    // The table itself, not its key index, which may be what is broken.
    static constexpr const char* kScanAll = "SELECT type, ivalue, fvalue, svalue, key FROM kv NOT INDEXED";
};

// Indexed by SqliteKeyValueStore::Statement.
constexpr const char* kStatementSql[] = {
    "SELECT type, ivalue, fvalue, svalue FROM kv WHERE key = ?1",
    "SELECT 1 FROM kv WHERE key = ?1",
    "INSERT OR REPLACE INTO kv(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)",
    "DELETE FROM kv WHERE key = ?1",
    "DELETE FROM kv",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

struct Column {
    static constexpr int kType = 0;
    static constexpr int kInt = 1;
    static constexpr int kFloat = 2;
    static constexpr int kString = 3;
    static constexpr int kKey = 4;  // only in the recovery scan
};

struct Param {
    static constexpr int kKey = 1;
    static constexpr int kType = 2;
    static constexpr int kInt = 3;
    static constexpr int kFloat = 4;
    static constexpr int kString = 5;
};

// Leaves a cached statement ready for its next use whatever path returns.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

std::optional<StoredValue> DecodeInt(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, Column::kInt) != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t value = sqlite3_column_int64(row, Column::kInt);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<StoredValue> DecodeFloat(sqlite3_stmt* row) {
    const int columnType = sqlite3_column_type(row, Column::kFloat);
    // SQLite keeps a NaN as NULL.
    if (columnType == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (columnType != SQLITE_FLOAT && columnType != SQLITE_INTEGER) return std::nullopt;
    const double value = sqlite3_column_double(row, Column::kFloat);
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<StoredValue> DecodeString(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, Column::kString) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, Column::kString));
    if (text == nullptr) return std::nullopt;
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, Column::kString)));
}

// The file may have been edited by hand: anything that does not match its
// type code is treated as damaged rather than trusted.
std::optional<StoredValue> DecodeRow(sqlite3_stmt* row) {
    switch (sqlite3_column_int(row, Column::kType)) {
        case StoredTypeCode::kInt: return DecodeInt(row);
        case StoredTypeCode::kFloat: return DecodeFloat(row);
        case StoredTypeCode::kString: return DecodeString(row);
        default: return std::nullopt;
    }
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// SQLite's findings span lines under a heading; the log keeps one plain line.
std::string OneLine(std::string text) {
    static constexpr std::string_view kHeading = "*** in database main ***\n";
    if (text.rfind(kHeading, 0) == 0) text.erase(0, kHeading.size());
    for (char& c : text) {
        if (c == '\n') c = ';';
    }
    return text;
}

bool IsCorruption(int rc) { return (rc & 0xff) == SQLITE_CORRUPT; }

// A read-only WAL file in a folder where SQLite may not create its -shm
// companion opens only as immutable, which needs the URI form of the path.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

int OnCommit(void* checkpointer, sqlite3* db, const char* name, int pages) {
    if (pages >= SqliteTuning::kWriterCheckpointPages) {
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= SqliteTuning::kCheckpointPages) {
        static_cast<WalCheckpointer*>(checkpointer)->Request();
    }
    return SQLITE_OK;
}

}  // namespace

// Holds the store's lock. Messages reported meanwhile are logged only once it
// is released, so a log hook may use the store again without deadlocking.
class SqliteKeyValueStore::LockScope {
public:
    explicit LockScope(SqliteKeyValueStore& store) : store_(store), lock_(store.mutex_) {}
    ~LockScope() {
        std::vector<PendingLog> pending;
        pending.swap(store_.pendingLog_);
        lock_.unlock();
        for (const PendingLog& entry : pending) Log::Write(entry.type, entry.text);
    }
    LockScope(const LockScope&) = delete;
    LockScope& operator=(const LockScope&) = delete;

private:
    SqliteKeyValueStore& store_;
    std::unique_lock<std::mutex> lock_;
};

SqliteKeyValueStore::SqliteKeyValueStore(std::string filePath) : path_(std::move(filePath)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    LockScope scope(*this);
    Close();
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& filePath) {
    return OpenWith(filePath, Access::Auto);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::OpenReadOnly(const std::string& filePath) {
    return OpenWith(filePath, Access::ReadOnly);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::OpenWith(const std::string& filePath, Access access) {
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(filePath));
    LockScope scope(*store);
    if (!store->Start(access)) store->Close();
    return store;
}

bool SqliteKeyValueStore::Start(Access access) {
    if (!ValidPath()) return false;
    readOnly_ = access == Access::ReadOnly || !WritableHere();
    if (!readOnly_) NoteEmptyFile();
    // The lock comes after a connection is possible at all (no lock file beside
    // a directory) and before anything reads or repairs the file.
    if (!Connect() || (!readOnly_ && !TakeWriterLock())) return false;
    std::string problem;
    switch (Check(problem)) {
        case Health::Unusable: return false;
        case Health::Damaged:
            if (!readOnly_) return Recover(problem);
            Report(LogType::Error, "storage: " + Quoted(path_) + " is damaged (" + problem +
                                       ") and read-only; some saved values may be missing");
            break;
        case Health::Good: break;
    }
    if (!Configure() || !Prepare()) return false;
    if (readOnly_) {
        Report(LogType::Warning, "storage: " + Quoted(path_) +
                                     " is read-only: the saved progress is shown, but changes will not be kept");
    }
    return true;
}

bool SqliteKeyValueStore::ValidPath() {
    // An empty name would give a private temporary database, and an embedded
    // NUL would silently open another file: neither is a place to persist.
    if (!path_.empty() && path_.find('\0') == std::string::npos) return true;
    Report(LogType::Error, "storage: cannot open store: the file path is empty or malformed");
    return false;
}

// An existing file this process may not change, or one in a folder where
// SQLite cannot keep its companions, is read-only for the whole run.
bool SqliteKeyValueStore::WritableHere() const {
    if (access(path_.c_str(), F_OK) != 0) return true;  // to be created; Connect reports a folder that refuses
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    const std::string dir = folder.empty() ? "." : folder.string();
    return access(path_.c_str(), W_OK) == 0 && access(dir.c_str(), W_OK | X_OK) == 0;
}

bool SqliteKeyValueStore::TakeWriterLock() {
    std::string reason;
    switch (lock_.Acquire(path_ + StoreFiles::kLockSuffix, reason)) {
        case StoreLock::Result::Held: return true;
        case StoreLock::Result::InUse:
            // The caller decides what to tell the player; it knows whether it exits.
            inUse_ = true;
            return false;
        case StoreLock::Result::Failed:
            Report(LogType::Warning, "storage: no writer lock for " + Quoted(path_) + " (" + reason +
                                         "); another game on this folder would not be noticed");
            return true;
    }
    return true;
}

void SqliteKeyValueStore::NoteEmptyFile() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec) || std::filesystem::file_size(path_, ec) != 0 || ec) return;
    Report(LogType::Warning, "storage: " + Quoted(path_) + " is empty (0 bytes); a new store is started in it");
}

bool SqliteKeyValueStore::Connect() {
    const int flags = readOnly_ ? SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX
                                : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc == SQLITE_OK && readOnly_ && sqlite3_exec(db_, KvSql::kProbe, nullptr, nullptr, nullptr) != SQLITE_OK &&
        !IsCorruption(sqlite3_extended_errcode(db_)) && sqlite3_extended_errcode(db_) != SQLITE_NOTADB) {
        sqlite3_close(db_);
        db_ = nullptr;
        rc = sqlite3_open_v2(ImmutableUri(path_).c_str(), &db_, flags | SQLITE_OPEN_URI, nullptr);
    }
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, SqliteTuning::kBusyTimeoutMs);
        return true;
    }
    const char* reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Report(LogType::Error, "storage: cannot open " + Quoted(path_) + ": " + reason);
    return false;
}

// The first real read tells a database from a directory or a foreign file
// (never touched); then SQLite's quick check looks at every page.
SqliteKeyValueStore::Health SqliteKeyValueStore::Check(std::string& problem) {
    if (sqlite3_exec(db_, KvSql::kProbe, nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (IsCorruption(sqlite3_extended_errcode(db_))) {
            problem = sqlite3_errmsg(db_);
            return Health::Damaged;
        }
        LogFailure("open", "");
        return Health::Unusable;
    }
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, KvSql::kQuickCheck, -1, &statement, nullptr);
    std::string report;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (report.empty()) report = OneLine(text ? text : "");  // the first finding names the damage well enough
        }
    }
    if (rc != SQLITE_DONE) {
        if (report.empty()) report = sqlite3_errmsg(db_);
        rc = sqlite3_extended_errcode(db_);
    }
    sqlite3_finalize(statement);
    if (rc == SQLITE_DONE && report == "ok") return Health::Good;
    if (rc != SQLITE_DONE && !IsCorruption(rc)) {
        LogFailure("quick check", "");
        return Health::Unusable;
    }
    problem = report;
    return Health::Damaged;
}

bool SqliteKeyValueStore::Configure() {
    if (readOnly_) return true;  // the file keeps its own modes, and its table
    const std::string mode = QueryText(KvSql::kJournalMode);
    if (mode != "wal") {
        Report(LogType::Warning, "storage: " + Quoted(path_) + " cannot use WAL (journal mode " + Quoted(mode) + ")");
    }
    if (!Exec(KvSql::kSynchronous, "open")) {
        Report(LogType::Warning, "storage: " + Quoted(path_) + " keeps its default synchronous mode");
    }
    if (!Exec(KvSql::kCreateTable, "open")) return false;
    if (mode == "wal") StartCheckpoints();
    return true;
}

void SqliteKeyValueStore::StartCheckpoints() {
    checkpointer_ = std::make_unique<WalCheckpointer>(path_);
    if (!checkpointer_->ok()) {
        checkpointer_.reset();  // the writer keeps SQLite's own checkpoints
        return;
    }
    // Replaces SQLite's checkpoint-on-commit: commits stay short on the game's thread.
    sqlite3_wal_hook(db_, OnCommit, checkpointer_.get());
}

// Everything the table still gives by a plain scan goes into a fresh file;
// the damaged one is kept beside it for whoever wants to look further.
bool SqliteKeyValueStore::Recover(const std::string& problem) {
    std::vector<std::pair<std::string, StoredValue>> rows;
    std::map<std::string, std::size_t> slot;  // later rows of one key win, as the newer write
    sqlite3_stmt* scan = nullptr;
    if (sqlite3_prepare_v2(db_, KvSql::kScanAll, -1, &scan, nullptr) == SQLITE_OK) {
        while (sqlite3_step(scan) == SQLITE_ROW) {
            if (sqlite3_column_type(scan, Column::kKey) != SQLITE_TEXT) continue;
            std::optional<StoredValue> value = DecodeRow(scan);
            if (!value) continue;
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(scan, Column::kKey)),
                            static_cast<std::size_t>(sqlite3_column_bytes(scan, Column::kKey)));
            const auto [it, fresh] = slot.emplace(key, rows.size());
            if (fresh) rows.emplace_back(std::move(key), std::move(*value));
            else rows[it->second].second = std::move(*value);
        }
    }
    sqlite3_finalize(scan);
    CloseConnection();
    if (!MoveAside() || !Connect()) return false;
    std::string again;
    if (Check(again) != Health::Good || !Configure() || !Prepare()) return false;
    std::size_t kept = 0;
    if (Step(kBegin, "recover", "")) {
        for (const auto& [key, value] : rows) kept += RunWrite("recover", key, kUpsert, &value) ? 1 : 0;
        if (!Step(kCommit, "recover", "")) {
            Step(kRollback, "rollback", "");
            kept = 0;
        }
    }
    Report(LogType::Error, "storage: " + Quoted(path_) + " was damaged (" + problem + "); it was moved to " +
                               Quoted(damagedCopy_) + " and a fresh store holds the " + std::to_string(kept) +
                               " entries that could still be read");
    return true;
}

// Renamed, never deleted; companions go along so the copy stays whole.
bool SqliteKeyValueStore::MoveAside() {
    const std::string base = path_ + StoreFiles::kDamagedSuffix + TimeStamp();
    std::string target = base;
    for (int n = 1; n < StoreFiles::kMaxAsideTries && access(target.c_str(), F_OK) == 0; ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (std::rename(path_.c_str(), target.c_str()) != 0) {
        Report(LogType::Error, "storage: " + Quoted(path_) + " is damaged and cannot be moved aside: " +
                                   std::strerror(errno) + "; it is left as it is");
        return false;
    }
    for (const char* companion : StoreFiles::kCompanions) {
        const std::string from = path_ + companion;
        if (access(from.c_str(), F_OK) == 0) std::rename(from.c_str(), (target + companion).c_str());
    }
    damagedCopy_ = target;
    return true;
}

bool SqliteKeyValueStore::Prepare() {
    static_assert(std::size(kStatementSql) == kStatementCount);
    for (std::size_t i = 0; i < kStatementCount; ++i) {
        if (sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr) !=
            SQLITE_OK) {
            LogFailure("prepare", kStatementSql[i]);
            return false;
        }
    }
    return true;
}

void SqliteKeyValueStore::Close() {
    CloseConnection();
    lock_.Release();
}

// The checkpointer stops first; the last connection's close then copies the
// rest of the log back itself.
void SqliteKeyValueStore::CloseConnection() {
    if (db_ != nullptr) sqlite3_wal_hook(db_, nullptr, nullptr);
    checkpointer_.reset();
    for (auto*& statement : statements_) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    if (db_ == nullptr) return;
    if (sqlite3_close(db_) != SQLITE_OK) LogFailure("close", "");
    db_ = nullptr;
}

int SqliteKeyValueStore::CheckpointsDone() const { return checkpointer_ ? checkpointer_->checkpoints() : 0; }

bool SqliteKeyValueStore::CheckpointPending() const { return checkpointer_ && checkpointer_->busy(); }

bool SqliteKeyValueStore::Exec(const char* sql, const char* operation) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    LogFailure(operation, "");
    return false;
}

std::string SqliteKeyValueStore::QueryText(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (text != nullptr) result = text;
    }
    sqlite3_finalize(statement);
    return result;
}

bool SqliteKeyValueStore::HasKey(const std::string& key) {
    LockScope scope(*this);
    if (!Usable("has key")) return false;
    sqlite3_stmt* statement = statements_[kHas];
    ResetOnExit reset(statement);
    if (!BindKey(statement, key, "has key")) return false;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) LogFailure("has key", key);
    return false;
}

template <typename T>
T SqliteKeyValueStore::Get(const std::string& key, const T& defaultValue, const char* operation) {
    const std::optional<StoredValue> value = Read(key, operation);
    if (!value) return defaultValue;
    const T* typed = std::get_if<T>(&*value);
    return typed ? *typed : defaultValue;
}

int SqliteKeyValueStore::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue, "get int");
}

float SqliteKeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue, "get float");
}

std::string SqliteKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue, "get string");
}

std::optional<StoredValue> SqliteKeyValueStore::Read(const std::string& key, const char* operation) {
    LockScope scope(*this);
    if (!Usable(operation)) return std::nullopt;
    sqlite3_stmt* statement = statements_[kSelect];
    ResetOnExit reset(statement);
    if (!BindKey(statement, key, operation)) return std::nullopt;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        LogFailure(operation, key);
        return std::nullopt;
    }
    std::optional<StoredValue> value = DecodeRow(statement);
    if (!value) {
        Report(LogType::Warning, "storage: entry " + Quoted(key) + " in " + Quoted(path_) + " is damaged; using the default");
    }
    return value;
}

bool SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    const StoredValue stored = value;
    return Write("set int", key, kUpsert, &stored);
}

bool SqliteKeyValueStore::SetFloat(const std::string& key, float value) {
    const StoredValue stored = value;
    return Write("set float", key, kUpsert, &stored);
}

bool SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    const StoredValue stored = value;
    return Write("set string", key, kUpsert, &stored);
}

bool SqliteKeyValueStore::DeleteKey(const std::string& key) { return Write("delete key", key, kDelete, nullptr); }

bool SqliteKeyValueStore::DeleteAll() { return Write("delete all", "", kDeleteAll, nullptr); }

bool SqliteKeyValueStore::Write(const char* operation, const std::string& key, Statement statement,
                                const StoredValue* value) {
    LockScope scope(*this);
    if (readOnly_ && db_ != nullptr) return false;  // said once at open
    if (!Usable(operation) || !FileInPlace(operation)) return false;
    if (!Step(kBegin, operation, key)) return false;
    if (RunWrite(operation, key, statement, value) && Step(kCommit, operation, key)) return true;
    if (!sqlite3_get_autocommit(db_)) Step(kRollback, "rollback", key);
    return false;
}

bool SqliteKeyValueStore::RunWrite(const char* operation, const std::string& key, Statement which,
                                   const StoredValue* value) {
    sqlite3_stmt* statement = statements_[which];
    ResetOnExit reset(statement);
    const bool takesKey = sqlite3_bind_parameter_count(statement) >= Param::kKey;
    if (takesKey && !BindKey(statement, key, operation)) return false;
    if (value != nullptr && !BindValue(statement, *value, operation, key)) return false;
    if (sqlite3_step(statement) == SQLITE_DONE) return true;
    LogFailure(operation, key);
    return false;
}

bool SqliteKeyValueStore::Step(Statement which, const char* operation, const std::string& key) {
    sqlite3_stmt* statement = statements_[which];
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) == SQLITE_DONE) return true;
    LogFailure(operation, key);
    return false;
}

bool SqliteKeyValueStore::BindKey(sqlite3_stmt* statement, const std::string& key, const char* operation) {
    if (sqlite3_bind_text64(statement, Param::kKey, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK) {
        return true;
    }
    LogFailure(operation, key);
    return false;
}

bool SqliteKeyValueStore::BindValue(sqlite3_stmt* statement, const StoredValue& value, const char* operation,
                                    const std::string& key) {
    int rc = SQLITE_OK;
    if (const int* i = std::get_if<int>(&value)) {
        rc = sqlite3_bind_int(statement, Param::kType, StoredTypeCode::kInt);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, Param::kInt, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        rc = sqlite3_bind_int(statement, Param::kType, StoredTypeCode::kFloat);
        if (rc == SQLITE_OK) rc = sqlite3_bind_double(statement, Param::kFloat, *f);
    } else if (const std::string* s = std::get_if<std::string>(&value)) {
        rc = sqlite3_bind_int(statement, Param::kType, StoredTypeCode::kString);
        if (rc == SQLITE_OK) rc = sqlite3_bind_text64(statement, Param::kString, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (rc == SQLITE_OK) return true;
    LogFailure(operation, key);
    return false;
}

bool SqliteKeyValueStore::CheckIntegrity() {
    LockScope scope(*this);
    if (!Usable("integrity check")) return false;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, KvSql::kIntegrityCheck, -1, &statement, nullptr) != SQLITE_OK) {
        LogFailure("integrity check", "");
        return false;
    }
    std::string report;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (!report.empty()) report += "; ";
        report += text ? text : "";
    }
    if (rc != SQLITE_DONE) LogFailure("integrity check", "");
    sqlite3_finalize(statement);
    if (rc == SQLITE_DONE && report == "ok") return true;
    Report(LogType::Error, "storage: integrity check of " + Quoted(path_) + " failed: " + report);
    return false;
}

bool SqliteKeyValueStore::Usable(const char* operation) {
    if (db_ != nullptr) return true;
    Report(LogType::Error, std::string("storage: ") + operation + " failed: " + Quoted(path_) + " is not open");
    return false;
}

bool SqliteKeyValueStore::FileInPlace(const char* operation) {
    // In WAL mode SQLite would go on writing into a deleted or replaced file,
    // and every later "successful" write would be lost with it.
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved == 0) return true;
    Report(LogType::Error, std::string("storage: ") + operation + " failed: " + Quoted(path_) + " was moved or deleted");
    return false;
}

void SqliteKeyValueStore::Report(LogType type, std::string text) {
    pendingLog_.push_back({type, std::move(text)});
}

void SqliteKeyValueStore::LogFailure(const char* operation, const std::string& key) {
    std::string text = std::string("storage: ") + operation;
    if (!key.empty()) text += " " + Quoted(key);
    text += " failed in " + Quoted(path_) + ": ";
    text += db_ ? sqlite3_errmsg(db_) : "no connection";
    if (db_) text += " (code " + std::to_string(sqlite3_extended_errcode(db_)) + ")";
    Report(LogType::Error, text);
}

}  // namespace platform
