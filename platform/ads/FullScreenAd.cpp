/*
 * Carries one loaded ad's identity, script and expiry, while the network does the loading and the
 * showing. The ad holds the network weakly, so it does not keep it alive, and Show does nothing
 * once the network is gone.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/MobileAds.h"

namespace platform {

void FullScreenAd::Load(AdFormat format, const std::string& adUnitId, LoadCallback done) {
    MobileAds::Network()->LoadFullScreen(format, adUnitId, std::move(done));
}

FullScreenAd::FullScreenAd(std::weak_ptr<AdNetwork> network, AdFormat format, std::string adUnitId,
                           FormatScript script, double expiresAt, uint64_t serial)
    : network_(std::move(network)), format_(format), adUnitId_(std::move(adUnitId)), script_(std::move(script)),
      expiresAt_(expiresAt), serial_(serial) {}

// The limit itself counts as expired: with expiresAt_ 60, a network clock of 59.9 passes and 60
// does not.
bool FullScreenAd::CanShowAd() const {
    if (shown_.load() || destroyed_.load()) return false;
    auto network = network_.lock();
    if (!network) return false;
    return expiresAt_ <= 0 || network->now() < expiresAt_;
}

void FullScreenAd::Show() { Show(nullptr); }

void FullScreenAd::Show(std::function<void(Reward)> onReward) {
    // The ad must be owned by a shared_ptr, or shared_from_this throws.
    if (auto network = network_.lock()) network->ShowFullScreen(shared_from_this(), std::move(onReward));
}

void FullScreenAd::Destroy() {
    destroyed_.store(true);
    OnAdPaid.Clear();
    OnAdImpressionRecorded.Clear();
    OnAdClicked.Clear();
    OnAdFullScreenContentOpened.Clear();
    OnAdFullScreenContentClosed.Clear();
    OnAdFullScreenContentFailed.Clear();
}

ResponseInfo FullScreenAd::GetResponseInfo() const {
    return ResponseInfo{"SimulatedAdapter #" + std::to_string(serial_)};
}

}  // namespace platform
