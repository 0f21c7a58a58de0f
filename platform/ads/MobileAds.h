#pragma once
// The ads SDK's entry point: the current simulated network (a test-ads one
// in lockstep until the app or a test sets another), initialisation and the
// application-state notification.
#include <functional>
#include <memory>

#include "platform/ads/AdTypes.h"

namespace platform {

class AdNetwork;

class MobileAds {
public:
    static std::shared_ptr<AdNetwork> Network();
    // Null goes back to a fresh default network.
    static void Set(std::shared_ptr<AdNetwork> network);

    static void Initialize(std::function<void(const AdapterStatusMap&)> done);
    // Fires on the worker when the application itself goes to the background
    // or returns; never for the network's own full-screen ads.
    static int SubscribeAppState(std::function<void(AppState)> handler);
    static void UnsubscribeAppState(int id);
    // The ad inspector: the simulated one closes at once.
    static void OpenAdInspector(std::function<void()> closed);
};

}  // namespace platform
