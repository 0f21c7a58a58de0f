/*
 * Copies a set of constants into a new settings object and registers it under the path that the
 * settings class itself declares, so registration and lookup share one key.
 */
#include "content/settings/AdsSettingAsset.h"

#include <cstdint>
#include <memory>

#include "ads/AdsInfoSetting.h"
#include "platform/core/Resources.h"

namespace content {
namespace {

// Test units of our simulated network: they always serve test ads.
struct AdsSettingValues {
    static constexpr const char* kBannerId = "sim-test/banner";
    static constexpr const char* kInterstitialId = "sim-test/interstitial";
    static constexpr const char* kRewardId = "sim-test/rewarded";
    static constexpr const char* kAppOpenId = "sim-test/app-open";
    static constexpr float kInterstitialAdsCd = 30.f;
    static constexpr float kForceAdsCd = 60.f;
    // In seconds, like the wait that the start scene covers with its spinner.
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
    // Registered last, once each field above is filled, so a lookup by path does not meet a
    // half-filled object.
    platform::Resources::Register(game::Zorb::AdsInfoSetting::kResourcePath, setting);
}

}  // namespace content
