/*
 * Holds one process-wide state behind a mutex, reached through S(), and a bridge object that has
 * its own lock for its reports. Getters hand out copies taken under the lock, so callers work on
 * them without holding it.
 */
#include "platform/bridge/NativeBridge.h"

namespace platform {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<RevenueBridge> bridge;
    std::optional<std::string> id;
    int queries = 0;
};

// Made on first use, which the language keeps to one thread.
State& S() {
    static State s;
    return s;
}

}  // namespace

bool RevenueBridge::trackAdExposeRevenue(const std::string& packageId, const std::string& advertisingId,
                                         int32_t micros, const std::string& currency) {
    std::lock_guard lock(mutex_);
    // A refused report is not stored, so reports() lists accepted ones.
    if (failing_) return false;
    reports_.push_back({packageId, advertisingId, micros, currency});
    return true;
}

void RevenueBridge::SetFailing(bool failing) {
    std::lock_guard lock(mutex_);
    failing_ = failing;
}

std::vector<RevenueReport> RevenueBridge::reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

// The returned pointer shares ownership, so the bridge outlives a later SetRevenueBridge or reset
// while a caller holds it.
std::shared_ptr<RevenueBridge> NativeBridge::RevenueBridgeInstance() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.bridge;
}

void NativeBridge::SetRevenueBridge(std::shared_ptr<RevenueBridge> bridge) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.bridge = std::move(bridge);
}

std::optional<std::string> NativeBridge::AdvertisingId() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Counts queries that find no id as well.
    ++s.queries;
    return s.id;
}

void NativeBridge::SetAdvertisingId(std::optional<std::string> id) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.id = std::move(id);
}

int NativeBridge::advertisingIdQueries() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.queries;
}

void NativeBridge::ResetForTests() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.bridge.reset();
    s.id.reset();
    s.queries = 0;
}

}  // namespace platform
