#pragma once
// Headless analytics backend: keeps every call in order so tests and the
// headless runner can read what the game reported.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsService.h"

namespace platform {

enum class AnalyticsCall { Initialize, StartSession, EndSession, DesignEvent, AdEvent, AdRevenueSubscription };

struct AnalyticsRecord {
    AnalyticsCall call = AnalyticsCall::Initialize;
    // Design event id; the game key for Initialize; the ad-unit id for a subscription.
    std::string name;
    std::optional<float> value;
    // Ad events only.
    AdAction adAction = AdAction::Show;
    AdType adType = AdType::Interstitial;
    std::string network;
    std::string placement;
    // Whether the service had been initialised when the call came.
    bool initialized = false;
};

class RecordingAnalyticsService : public AnalyticsService {
public:
    void Initialize(const AnalyticsSettings& settings) override;
    bool isInitialized() const override;
    void StartSession() override;
    void EndSession() override;
    void DesignEvent(std::string_view eventId) override;
    void DesignEvent(std::string_view eventId, float value) override;
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) override;
    void SubscribeAdImpressionRevenue(std::string_view adUnitId, const void* ad) override;

    // A copy, so a reader never races a writer on another thread.
    std::vector<AnalyticsRecord> records() const;
    std::vector<AnalyticsRecord> RecordsOf(AnalyticsCall call) const;
    bool sessionOpen() const;
    // Forgets the calls and the initialisation (between tests).
    void Reset();

private:
    void Add(AnalyticsRecord record);

    mutable std::mutex mutex_;
    std::vector<AnalyticsRecord> records_;
    bool initialized_ = false;
    bool sessionOpen_ = false;
    bool reportedMissingKeys_ = false;
};

}  // namespace platform
