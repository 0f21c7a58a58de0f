#include "ads/AdsContr.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

platform::Handle<AdsContr> AdsContr::INSTANCE;
float AdsContr::INTER_ADS = Zorb::AdsInfoSettingDefaults::kInterstitialAdsCd;
float AdsContr::FORCE_ADS = Zorb::AdsInfoSettingDefaults::kForceAdsCd;

void AdsContr::OnCreate() {
    if (INSTANCE.Valid() && INSTANCE.get() != this) {
        // A second controller (the first scene loaded again) gives way.
        gameObject()->SetActive(false);
        platform::Destroy(gameObject());
        return;
    }
    if (!INSTANCE.Valid()) {
        INSTANCE = this;
        TakeSettings();
    }
    FillIds();
    platform::DontDestroyOnLoad(gameObject());
}

void AdsContr::TakeSettings() {
    adsSetting = Setting();
    if (!adsSetting) {
        platform::Log::Warning("AdsContr: no ads settings asset; the ids stay as set and the pacing at its defaults");
        return;
    }
    INTER_ADS = adsSetting->interstitialAdsCd;
    FORCE_ADS = adsSetting->forceAdsCd;
}

void AdsContr::FillIds() {
    if (!adsSetting) return;
    if (_adBannerId.empty()) _adBannerId = adsSetting->bannerId;
    if (_adInterstitialId.empty()) _adInterstitialId = adsSetting->interstitialId;
    if (_adRewardedId.empty()) _adRewardedId = adsSetting->rewardId;
    if (_adAppOpenId.empty()) _adAppOpenId = adsSetting->appOpenId;
}

void AdsContr::RequestAds() {
    if (!MobileAdsIsInitialized) return;
}

void AdsContr::LoadNext() { Setting(); }
void AdsContr::DestroyAd() { Setting(); }

}  // namespace game
