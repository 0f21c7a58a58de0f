#pragma once
// The ads settings asset: ad-unit ids per format and the ad timing values,
// kept among the resources at "Zorb/AdsSetting". The defaults are what a new
// asset holds; the shipped values come from the asset.
#include <string>

#include "platform/core/Resources.h"

namespace game::Zorb {

struct AdsInfoSettingDefaults {
    static constexpr float kInterstitialAdsCd = 30.f;
    static constexpr float kForceAdsCd = 60.f;
    static constexpr float kAppOpenAdsProtectionCd = 5.f;
};

class AdsInfoSetting : public platform::Asset {
public:
    static constexpr const char* kResourcePath = "Zorb/AdsSetting";

    std::string bannerId;
    std::string interstitialId;
    std::string rewardId;
    std::string appOpenId;
    float interstitialAdsCd = AdsInfoSettingDefaults::kInterstitialAdsCd;  // seconds
    float forceAdsCd = AdsInfoSettingDefaults::kForceAdsCd;                // seconds
    bool needAppOpenAdsProtection = false;                                // stored; nothing reads it
    float appOpenAdsProtectionCd = AdsInfoSettingDefaults::kAppOpenAdsProtectionCd;  // seconds
    bool topBanner = false;

    ~AdsInfoSetting() override;
};

}  // namespace game::Zorb
