#pragma once
// A loaded interstitial, rewarded or app-open ad of the simulated network.
// Its events fire on the network's worker thread.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/AdTypes.h"

namespace platform {

class AdNetwork;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const AdError* error)>;

    // Loads through the current network (MobileAds); the callback comes on its worker.
    static void Load(AdFormat format, const std::string& adUnitId, LoadCallback done);

    FullScreenAd(std::weak_ptr<AdNetwork> network, AdFormat format, std::string adUnitId, FormatScript script,
                 double expiresAt, uint64_t serial);

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    uint64_t serial() const { return serial_; }
    // False after a show, after Destroy and once expired.
    bool CanShowAd() const;
    void Show();
    // Rewarded ads: onReward runs on the worker when the reward is earned.
    void Show(std::function<void(Reward)> onReward);
    // Safe from inside the ad's own events; later events are dropped.
    void Destroy();
    bool destroyed() const { return destroyed_.load(); }
    ResponseInfo GetResponseInfo() const;

    AdEvent<AdValue> OnAdPaid;
    AdEvent<> OnAdImpressionRecorded;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<AdError> OnAdFullScreenContentFailed;

    const FormatScript& script() const { return script_; }

private:
    friend class AdNetwork;
    std::weak_ptr<AdNetwork> network_;
    AdFormat format_;
    std::string adUnitId_;
    FormatScript script_;
    double expiresAt_;  // network seconds; 0 never
    uint64_t serial_;
    std::atomic<bool> shown_{false};
    std::atomic<bool> destroyed_{false};
};

}  // namespace platform
