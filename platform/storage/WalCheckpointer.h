#pragma once
// Copies a store's write-ahead log back into the database file on a thread
// of its own, over its own connection. A checkpoint syncs the file to disk
// and can take many milliseconds; done by the writing connection it would
// stall the frame that happened to commit at that moment.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace platform {

class WalCheckpointer {
public:
    // Opens the second connection and starts the thread; ok() tells whether
    // that worked (otherwise the writer keeps checkpointing by itself).
    explicit WalCheckpointer(const std::string& filePath);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    bool ok() const { return db_ != nullptr; }
    // Asks for a checkpoint once the writer pauses; never waits for it.
    void Request();
    // Checkpoints done so far, and whether one is asked for or running (for tests).
    int checkpoints() const;
    bool busy() const;

private:
    void Run();

    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    std::chrono::steady_clock::time_point firstRequest_;  // of the requests not yet served
    std::chrono::steady_clock::time_point lastRequest_;
    bool stopping_ = false;
    bool running_ = false;
    int done_ = 0;
    std::thread thread_;
};

}  // namespace platform
