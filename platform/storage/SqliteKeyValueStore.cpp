#include "platform/storage/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct SqliteTuning {
    // Another process (a second game instance, the sqlite3 shell) may hold the
    // write lock briefly; wait this long before a write gives up.
    static constexpr int kBusyTimeoutMs = 2000;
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
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(filePath));
    LockScope scope(*store);
    if (!store->Connect() || !store->Configure() || !store->Prepare()) store->Close();
    return store;
}

bool SqliteKeyValueStore::Connect() {
    // An empty name would give a private temporary database, and an embedded
    // NUL would silently open another file: neither is a place to persist.
    if (path_.empty() || path_.find('\0') != std::string::npos) {
        Report(LogType::Error, "storage: cannot open store: the file path is empty or malformed");
        return false;
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc == SQLITE_OK) return true;
    const char* reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Report(LogType::Error, "storage: cannot open " + Quoted(path_) + ": " + reason);
    return false;
}

bool SqliteKeyValueStore::Configure() {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, SqliteTuning::kBusyTimeoutMs);
    // The first real read tells a database from a directory or a foreign file.
    if (!Exec(KvSql::kProbe, "open")) return false;
    const std::string mode = QueryText(KvSql::kJournalMode);
    if (mode != "wal") {
        Report(LogType::Warning, "storage: " + Quoted(path_) + " cannot use WAL (journal mode " + Quoted(mode) + ")");
    }
    if (!Exec(KvSql::kSynchronous, "open")) {
        Report(LogType::Warning, "storage: " + Quoted(path_) + " keeps its default synchronous mode");
    }
    return Exec(KvSql::kCreateTable, "open");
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
    for (auto*& statement : statements_) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    if (db_ == nullptr) return;
    if (sqlite3_close(db_) != SQLITE_OK) LogFailure("close", "");
    db_ = nullptr;
}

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
