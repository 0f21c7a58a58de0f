#pragma once
// What the game asks of the game-analytics service. Ad handlers may call it
// from the ads SDK's threads, so every backend is thread-safe.
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsSettings.h"

namespace platform {

enum class AdAction { Clicked, Show, FailedShow };
enum class AdType { RewardedVideo, Interstitial, Banner };

const char* AdActionName(AdAction action);
const char* AdTypeName(AdType type);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Initialising again is left to the backend (the recording one ignores it).
    virtual void Initialize(const AnalyticsSettings& settings) = 0;
    virtual bool isInitialized() const = 0;

    virtual void StartSession() = 0;
    virtual void EndSession() = 0;

    virtual void DesignEvent(std::string_view eventId) = 0;
    virtual void DesignEvent(std::string_view eventId, float value) = 0;
    virtual void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) = 0;
    // Ad-impression revenue of a loaded ad, reported by the service itself from then on.
    virtual void SubscribeAdImpressionRevenue(std::string_view adUnitId, const void* ad) = 0;
};

}  // namespace platform
