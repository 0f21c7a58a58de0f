#include "platform/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct CheckpointTuning {
    // The writer holds the lock only briefly; the checkpointer never waits long for it.
    static constexpr int kBusyTimeoutMs = 100;
};

}  // namespace

WalCheckpointer::WalCheckpointer(const std::string& filePath) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(filePath.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        Log::Warning(std::string("storage: no background checkpoints for '") + filePath +
                     "': " + (db_ ? sqlite3_errmsg(db_) : "cannot open"));
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, CheckpointTuning::kBusyTimeoutMs);
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    sqlite3_close(db_);
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

int WalCheckpointer::checkpoints() const {
    std::lock_guard lock(mutex_);
    return done_;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) return;
        requested_ = false;
        lock.unlock();
        // Passive: copies what no reader still needs and never blocks the writer;
        // what is left is copied by the next one.
        const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        if (rc == SQLITE_OK) ++done_;
    }
}

}  // namespace platform
