/*
 * Turns two device readings into analytics events, each also written to the log: the connection
 * kind as an event name, the local time as an event value.
 */
#include "ads/AnalyticsHelper.h"

#include <string>

#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"

namespace game::Zorb {

void AnalyticsHelper::TrackNetworkType() {
    const char* name = nullptr;
    switch (platform::DeviceInfo::internetReachability()) {
        case platform::NetworkReachability::NotReachable: name = "NoInternet"; break;
        case platform::NetworkReachability::ReachableViaCarrierDataNetwork: name = "CellularData"; break;
        case platform::NetworkReachability::ReachableViaLocalAreaNetwork: name = "Wi-Fi"; break;
    }
    // The switch has no default, so a reachability value outside the three cases leaves name null,
    // and then neither the event nor the log line is sent.
    if (!name) return;
    platform::Analytics::Get().DesignEvent(name);
    platform::Log::Info(name);
}

void AnalyticsHelper::TrackTimeStamp() {
    // The local wall clock on purpose: the service wants the player's own time of day.
    const int64_t seconds = platform::DeviceInfo::LocalSecondsSinceEpoch();
    platform::Analytics::Get().DesignEvent("TimeStamp", static_cast<float>(seconds));
    platform::Log::Info("当前时间戳: " + std::to_string(seconds));
}

}  // namespace game::Zorb
