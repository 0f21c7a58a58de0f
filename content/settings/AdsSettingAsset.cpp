#include "content/settings/AdsSettingAsset.h"

#include <cstdint>
#include <memory>

#include "ads/AdsInfoSetting.h"
#include "platform/core/Resources.h"

namespace content {
namespace {

// The ad network's public sample units: they always serve test ads.
struct AdsSettingValues {
    static constexpr const char* kBannerId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* kInterstitialId = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kRewardId = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* kAppOpenId = "ca-app-pub-3940256099942544/9257395921";
    static constexpr float kInterstitialAdsCd = 30.f;
    static constexpr float kForceAdsCd = 60.f;
    static constexpr float kAppOpenAdsProtectionCd = 5.f;
};

}  // namespace

void RegisterAdsSetting() {
    using V = AdsSettingValues;
    auto setting = std::make_shared<game::Zorb::AdsInfoSetting>();
    setting->bannerId = V::kBannerId;
    setting->interstitialId = V::kInterstitialId;
    setting->rewardId = V::kRewardId;
    setting->appOpenId = V::kAppOpenId;
    setting->interstitialAdsCd = V::kInterstitialAdsCd;
    setting->forceAdsCd = V::kForceAdsCd;
    setting->appOpenAdsProtectionCd = V::kAppOpenAdsProtectionCd;
    platform::Resources::Register(game::Zorb::AdsInfoSetting::kResourcePath, setting);
}

}  // namespace content
