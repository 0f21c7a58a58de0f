/*
 * Keeps one process-wide state behind a mutex, so values can be set on one thread and read on
 * another. Reachability is simply the last value set, local area network at the start, while the
 * clock falls back to the system's when nothing is scripted.
 */
#include "platform/device/DeviceInfo.h"

#include <atomic>
#include <ctime>
#include <mutex>

namespace platform {
namespace {

struct State {
    std::mutex mutex;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<int64_t> localSeconds;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

NetworkReachability DeviceInfo::internetReachability() {
    std::lock_guard lock(S().mutex);
    return S().reachability;
}

void DeviceInfo::SetInternetReachability(NetworkReachability reachability) {
    std::lock_guard lock(S().mutex);
    S().reachability = reachability;
}

int64_t DeviceInfo::LocalSecondsSinceEpoch() {
    {
        std::lock_guard lock(S().mutex);
        if (S().localSeconds) return *S().localSeconds;
    }
    // Reached with the lock released, since the system clock needs none of the state.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // An offset of two hours east adds 7200, so 1000 becomes 8200.
    return static_cast<int64_t>(now) + local.tm_gmtoff;
}

void DeviceInfo::SetLocalSecondsSinceEpoch(std::optional<int64_t> scripted) {
    std::lock_guard lock(S().mutex);
    S().localSeconds = scripted;
}

}  // namespace platform
