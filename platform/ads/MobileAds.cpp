/*
 * Keeps one process-wide network behind a mutex and forwards the SDK calls to it. The first
 * request makes the default network, under the lock, so threads that ask together get the same
 * one.
 */
#include "platform/ads/MobileAds.h"

#include <mutex>

#include "platform/ads/AdNetwork.h"

namespace platform {
namespace {

struct Current {
    std::mutex mutex;
    std::shared_ptr<AdNetwork> network;
};

Current& Get() {
    static Current c;
    return c;
}

}  // namespace

std::shared_ptr<AdNetwork> MobileAds::Network() {
    Current& c = Get();
    std::lock_guard lock(c.mutex);
    if (!c.network) c.network = std::make_shared<AdNetwork>();
    return c.network;
}

void MobileAds::Set(std::shared_ptr<AdNetwork> network) {
    Current& c = Get();
    // Declared outside the block so that it outlives the lock: the mutex is not recursive, and
    // teardown that reached Network() would block on it.
    std::shared_ptr<AdNetwork> old;
    {
        std::lock_guard lock(c.mutex);
        old = std::move(c.network);
        c.network = std::move(network);
    }
    // The old one (and its worker) goes here, outside the lock.
}

void MobileAds::Initialize(std::function<void(const AdapterStatusMap&)> done) { Network()->Initialize(std::move(done)); }

int MobileAds::SubscribeAppState(std::function<void(AppState)> handler) {
    return Network()->appStateChanged.Add(std::move(handler));
}

void MobileAds::UnsubscribeAppState(int id) { Network()->appStateChanged.Remove(id); }

void MobileAds::OpenAdInspector(std::function<void()> closed) {
    if (closed) closed();
}

}  // namespace platform
