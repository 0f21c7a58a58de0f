#pragma once
// Start-of-play reports: the kind of network connection and a time stamp.
namespace game::Zorb {

class AnalyticsHelper {
public:
    static void TrackNetworkType();
    static void TrackTimeStamp();
};

}  // namespace game::Zorb
