#pragma once
// One writing process per store: an exclusive lock on a file beside it, held
// while any StoreLock of this process holds it. The kernel drops the lock
// when the process ends, also when it is killed.
#include <string>

namespace platform {

class StoreLock {
public:
    enum class Result { Held, InUse, Failed };

    StoreLock() = default;
    ~StoreLock() { Release(); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Takes (or shares, within this process) the lock on lockPath, creating
    // the file when missing. InUse: another process holds it. Failed: the
    // file cannot be made or locked; reason says why.
    Result Acquire(const std::string& lockPath, std::string& reason);
    void Release();
    bool held() const { return !key_.empty(); }

private:
    std::string key_;  // empty while nothing is held
};

}  // namespace platform
