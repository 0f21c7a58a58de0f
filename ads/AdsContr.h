#pragma once
// The ads controller, in the least form the start-up needs: the one instance
// that survives scene loads, its ad-unit ids taken from the settings asset,
// and RequestAds. The formats, the SDK and the pacing come with the rest of it.
#include <memory>
#include <string>

#include "ads/ZorbAdsBase.h"
#include "platform/core/Object.h"

namespace game {

class AdsContr : public ZorbAdsBase {
public:
    // The controller that survived start-up; none before and after its engine.
    static platform::Handle<AdsContr> INSTANCE;
    // Pacing values (seconds), started from the settings asset.
    static float INTER_ADS;
    static float FORCE_ADS;

    std::string _adBannerId;
    std::string _adInterstitialId;
    std::string _adRewardedId;
    std::string _adAppOpenId;
    bool MobileAdsIsInitialized = false;
    std::shared_ptr<Zorb::AdsInfoSetting> adsSetting;

    void OnCreate() override;

    // Loads every format that lacks a showable ad; nothing before the SDK is ready.
    void RequestAds();
    // Each only makes sure the settings asset is loaded.
    void LoadNext();
    void DestroyAd();

private:
    void TakeSettings();
    void FillIds();
};

}  // namespace game
