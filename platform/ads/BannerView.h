#pragma once
// A banner view of the simulated network: a strip at the top or the bottom.
// Its events fire on the network's worker thread.
#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace platform {

class AdNetwork;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    // Made through the current network (MobileAds).
    static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, AdPosition position);

    BannerView(std::weak_ptr<AdNetwork> network, std::string adUnitId, AdSize size, AdPosition position);

    void LoadAd();
    void Show();
    void Hide();
    void Destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    AdPosition position() const { return position_; }
    AdSize size() const { return size_; }
    bool loaded() const { return loaded_.load(); }
    bool visible() const { return visible_.load(); }
    bool destroyed() const { return destroyed_.load(); }

    AdEvent<> OnBannerAdLoaded;
    AdEvent<AdError> OnBannerAdLoadFailed;
    AdEvent<> OnAdClicked;
    AdEvent<AdValue> OnAdPaid;

private:
    friend class AdNetwork;
    std::weak_ptr<AdNetwork> network_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> visible_{true};  // a new view shows itself once it has an ad
    std::atomic<bool> destroyed_{false};
};

}  // namespace platform
