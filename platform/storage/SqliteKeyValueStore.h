#pragma once
// Preferences kept in one SQLite file. Each write is its own committed
// transaction, so a process that is killed keeps everything a setter reported
// as written. Keys and values only ever reach SQLite as bound parameters.
// One process writes a file at a time; a damaged file found at open is moved
// aside and what could still be read goes into a fresh one.
#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StoreLock.h"
#include "platform/storage/StoredValue.h"
#include "platform/storage/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    // Name of the game's preferences file inside its data folder.
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Never null. The folder must exist; the file is created when missing.
    // When it cannot be opened (missing folder, a directory, not a database,
    // another process writing it) the store comes back closed: IsOpen() is
    // false and every operation logs an error and fails. A file or folder this
    // process may not write is opened read-only.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::string& filePath);
    // Reads the file and never writes it (nor takes the writer's lock).
    static std::unique_ptr<SqliteKeyValueStore> OpenReadOnly(const std::string& filePath);

    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool HasKey(const std::string& key) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    float GetFloat(const std::string& key, float defaultValue = 0.f) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    bool SetInt(const std::string& key, int value) override;
    bool SetFloat(const std::string& key, float value) override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool DeleteKey(const std::string& key) override;
    bool DeleteAll() override;
    bool IsOpen() const override { return db_ != nullptr; }
    bool IsReadOnly() const override { return readOnly_; }

    // Open found another process writing the file (and stayed closed).
    bool InUseElsewhere() const { return inUse_; }
    // Where Open moved a damaged file; empty when it found none.
    const std::string& DamagedCopy() const { return damagedCopy_; }

    // SQLite's own consistency check of the whole file; true only for "ok".
    bool CheckIntegrity();
    const std::string& FilePath() const { return path_; }
    // Background checkpoints run so far (0 when the writer does its own), and
    // whether one is still asked for or running.
    int CheckpointsDone() const;
    bool CheckpointPending() const;

private:
    enum Statement : std::size_t { kSelect, kHas, kUpsert, kDelete, kDeleteAll, kBegin, kCommit, kRollback, kStatementCount };

    enum class Access { Auto, ReadOnly };
    enum class Health { Good, Damaged, Unusable };

    explicit SqliteKeyValueStore(std::string filePath);

    static std::unique_ptr<SqliteKeyValueStore> OpenWith(const std::string& filePath, Access access);
    bool Start(Access access);
    bool ValidPath();
    bool WritableHere() const;
    bool TakeWriterLock();
    void NoteEmptyFile();
    bool Connect();
    Health Check(std::string& problem);
    bool Configure();
    bool Recover(const std::string& problem);
    bool MoveAside();
    void StartCheckpoints();
    bool Prepare();
    void Close();
    void CloseConnection();
    bool Exec(const char* sql, const char* operation);
    std::string QueryText(const char* sql);

    template <typename T>
    T Get(const std::string& key, const T& defaultValue, const char* operation);
    std::optional<StoredValue> Read(const std::string& key, const char* operation);
    bool Write(const char* operation, const std::string& key, Statement statement, const StoredValue* value);
    bool RunWrite(const char* operation, const std::string& key, Statement statement, const StoredValue* value);
    bool Step(Statement statement, const char* operation, const std::string& key);
    bool BindKey(sqlite3_stmt* statement, const std::string& key, const char* operation);
    bool BindValue(sqlite3_stmt* statement, const StoredValue& value, const char* operation, const std::string& key);

    class LockScope;
    struct PendingLog {
        LogType type;
        std::string text;
    };

    bool Usable(const char* operation);
    bool FileInPlace(const char* operation);
    void LogFailure(const char* operation, const std::string& key);
    void Report(LogType type, std::string text);

    std::string path_;
    bool readOnly_ = false;
    bool inUse_ = false;
    std::string damagedCopy_;
    StoreLock lock_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    sqlite3* db_ = nullptr;
    std::array<sqlite3_stmt*, kStatementCount> statements_{};
    std::mutex mutex_;
    std::vector<PendingLog> pendingLog_;
};

}  // namespace platform
