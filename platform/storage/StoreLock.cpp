#include "platform/storage/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace platform {
namespace {

// flock belongs to the open file: a second open in this process would be
// refused like another process, so the process keeps one count per file.
struct HeldLock {
    int fd = -1;
    int holders = 0;
    pid_t owner = 0;  // a forked child inherits the table but is another process
};

struct LockTable {
    std::mutex mutex;
    std::map<std::string, HeldLock> held;
};

LockTable& Table() {
    static LockTable* table = new LockTable;  // outlives every store, static ones too
    return *table;
}

std::string KeyOf(const std::string& lockPath) {
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(lockPath, ec);
    return ec || canonical.empty() ? lockPath : canonical.string();
}

}  // namespace

StoreLock::Result StoreLock::Acquire(const std::string& lockPath, std::string& reason) {
    Release();
    LockTable& table = Table();
    const std::string key = KeyOf(lockPath);
    std::lock_guard guard(table.mutex);
    auto it = table.held.find(key);
    if (it != table.held.end() && it->second.owner != getpid()) {
        close(it->second.fd);  // the parent's lock stays: its own descriptor still holds it
        table.held.erase(it);
        it = table.held.end();
    }
    if (it != table.held.end()) {
        ++it->second.holders;
        key_ = key;
        return Result::Held;
    }
    // Close-on-exec: a game started from this process must not inherit the lock.
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = std::strerror(errno);
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) return Result::InUse;
        reason = std::strerror(error);
        return Result::Failed;
    }
    table.held[key] = HeldLock{fd, 1, getpid()};
    key_ = key;
    return Result::Held;
}

void StoreLock::Release() {
    if (key_.empty()) return;
    LockTable& table = Table();
    std::lock_guard guard(table.mutex);
    auto it = table.held.find(key_);
    if (it != table.held.end() && it->second.owner == getpid() && --it->second.holders == 0) {
        close(it->second.fd);
        table.held.erase(it);
    }
    key_.clear();
}

}  // namespace platform
