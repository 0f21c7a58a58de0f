/*
 * Holds one banner's flags and events, and hands creation and loading to the network; the atomic
 * flags let other threads read them.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/MobileAds.h"

namespace platform {

std::shared_ptr<BannerView> BannerView::Create(const std::string& adUnitId, AdSize size, AdPosition position) {
    return MobileAds::Network()->CreateBanner(adUnitId, size, position);
}

BannerView::BannerView(std::weak_ptr<AdNetwork> network, std::string adUnitId, AdSize size, AdPosition position)
    : network_(std::move(network)), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

// Needs a shared_ptr owner, since shared_from_this throws without one. After Destroy, or once the
// network is gone, it does nothing and fires no event.
void BannerView::LoadAd() {
    if (destroyed_.load()) return;
    if (auto network = network_.lock()) network->LoadBanner(shared_from_this());
}

void BannerView::Show() { visible_.store(true); }
void BannerView::Hide() { visible_.store(false); }

void BannerView::Destroy() {
    destroyed_.store(true);
    visible_.store(false);
    OnBannerAdLoaded.Clear();
    OnBannerAdLoadFailed.Clear();
    OnAdClicked.Clear();
    OnAdPaid.Clear();
}

}  // namespace platform
