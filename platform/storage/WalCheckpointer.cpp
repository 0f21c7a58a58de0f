#include "platform/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct CheckpointTuning {
    // The writer holds the lock only briefly; the checkpointer never waits long for it.
    static constexpr int kBusyTimeoutMs = 100;
    static constexpr const char* kFirstRead = "SELECT count(*) FROM sqlite_schema";
    // A checkpoint waits until the writer has been quiet this long (the
    // writes of one frame come well within it): one that finishes between two
    // bursts lets the next write start the log over instead of growing it.
    static constexpr auto kQuiet = std::chrono::milliseconds(3);
    // ... but no longer than this: under writes without a pause the log is
    // still copied back, so the writer's own rare checkpoint finds little left.
    static constexpr auto kMaxDelay = std::chrono::milliseconds(100);
    // Rest after each checkpoint: each one syncs the disk, and back-to-back
    // syncs slow the writer's own appends.
    static constexpr auto kRest = std::chrono::milliseconds(50);
};

}  // namespace

WalCheckpointer::WalCheckpointer(const std::string& filePath) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    // A connection learns that the file is in WAL mode only by reading it;
    // until then a checkpoint does nothing.
    const bool opened = sqlite3_open_v2(filePath.c_str(), &db_, flags, nullptr) == SQLITE_OK;
    if (opened) sqlite3_busy_timeout(db_, CheckpointTuning::kBusyTimeoutMs);
    if (!opened || sqlite3_exec(db_, CheckpointTuning::kFirstRead, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Warning(std::string("storage: no background checkpoints for '") + filePath +
                     "': " + (db_ ? sqlite3_errmsg(db_) : "cannot open"));
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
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
        const auto now = std::chrono::steady_clock::now();
        if (!requested_) firstRequest_ = now;
        requested_ = true;
        lastRequest_ = now;
    }
    wake_.notify_one();
}

int WalCheckpointer::checkpoints() const {
    std::lock_guard lock(mutex_);
    return done_;
}

bool WalCheckpointer::busy() const {
    std::lock_guard lock(mutex_);
    return requested_ || running_;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        while (!stopping_) {
            const auto start = std::min(lastRequest_ + CheckpointTuning::kQuiet, firstRequest_ + CheckpointTuning::kMaxDelay);
            if (std::chrono::steady_clock::now() >= start) break;
            wake_.wait_until(lock, start, [this] { return stopping_; });
        }
        if (stopping_) return;
        requested_ = false;
        running_ = true;
        lock.unlock();
        // Passive: copies what no reader still needs and never blocks the writer;
        // what is left is copied by the next one.
        int logFrames = -1;
        const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, nullptr);
        lock.lock();
        running_ = false;
        if (rc == SQLITE_OK && logFrames >= 0) ++done_;  // -1: the connection saw no log
        wake_.wait_for(lock, CheckpointTuning::kRest, [this] { return stopping_; });
    }
}

}  // namespace platform
