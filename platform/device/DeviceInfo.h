#pragma once
// The device's internet reachability and local clock, both scriptable.
#include <cstdint>
#include <optional>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class DeviceInfo {
public:
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Seconds since 1970-01-01 00:00 of the device's local date and time
    // (the zone's offset included); the system clock unless scripted.
    static int64_t LocalSecondsSinceEpoch();
    static void SetLocalSecondsSinceEpoch(std::optional<int64_t> scripted);
};

}  // namespace platform
