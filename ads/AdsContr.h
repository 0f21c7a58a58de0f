#pragma once
// The ads controller: the one instance that survives scene loads. It starts
// the ads SDK, holds at most one ad of each format, loads, shows, reloads and
// reports them, grants rewards on the main thread, paces interstitials and
// forwards paid events to the revenue bridge.
//
// The SDK calls back on its own thread. Every handler is handed to the main
// thread through the dispatcher by a weak handle to this controller, so the
// held ads, the panels and the engine are only touched there; the reward is
// queued straight from the SDK's thread, once per show.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/ZorbAdsBase.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

struct AdsContrConstants {
    static constexpr double kAppOpenExpireSpan = 4 * 3600.0;  // seconds
    static constexpr float kRewardedReloadDelay = 5.f;
    static constexpr float kBannerAfterSceneLoad = 5.f;
    static constexpr float kCountDownShown = 5.f;     // the widget's last seconds
    static constexpr float kForceShowMargin = 0.1f;
    static constexpr int kStartAdsLevel = 3;
    static constexpr float kAfkAds = 30.f;
    // Remote values outside this range (seconds or levels) are refused.
    static constexpr double kRemoteMin = 0;
    static constexpr double kRemoteMax = 86400;
    static constexpr const char* kNetwork = "admob";
    static constexpr const char* kLoadingScene = "loading";
    static constexpr const char* kCountDown = "CountDown";
    static constexpr const char* kReloadRewarded = "LoadRewardedAd";
};

class AdsContr : public ZorbAdsBase {
public:
    enum class RewardType : int32_t {
        Null = 0, GetMoney, DoubleMoney, Upgrade, GetSkin, Revive, SkinProgress, Test, GetItem, GetSpeed, GetVIP,
        ChangeCar, AddPerson
    };
    static const char* Placement(RewardType type);

    static platform::Handle<AdsContr> INSTANCE;
    static float INTER_ADS;
    static int START_ADS_LV;
    static float AFK_ADS;
    static float FORCE_ADS;
    static bool parkTimerActive;
    static RewardType rewardType;

    std::string _adBannerId;
    std::string _adInterstitialId;
    std::string _adRewardedId;
    std::string _adAppOpenId;
    bool MobileAdsIsInitialized = false;
    std::function<void()> rewardCallback;  // of the last show; each show grants its own
    bool IsDebug = true;
    std::shared_ptr<Zorb::AdsInfoSetting> adsSetting;
    std::shared_ptr<platform::BannerView> bannerView;
    std::shared_ptr<platform::FullScreenAd> interstitialAd;
    bool isLoopInterstitial = false;
    float loopInterval = 0;
    float loopTimer = 0;
    bool isForceCounting = false;
    platform::Handle<platform::GameObject> countDown;
    std::shared_ptr<platform::FullScreenAd> rewardedAd;
    double appOpenExpireSpan = AdsContrConstants::kAppOpenExpireSpan;
    double appOpenExpireTime = 0;  // on the engine's monotonic clock
    std::shared_ptr<platform::FullScreenAd> appOpenAd;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    // Formats.
    void RequestAds();
    void ShowBanner();
    void HideBanner();
    bool BannerIsReady() const { return bannerView != nullptr; }
    void ShowInterstitialAd();
    bool InterstitialAdIsReady() const;
    void ShowAppOpenAd();
    bool AppOpenAdIsReady() const;
    void RequestBanner();
    void LoadInterstitialAd();
    void LoadRewardedAd();
    void LoadAppOpenAd();
    void DestroyBanner();
    void DestroyInterstitialAd();
    void DestroyRewardedAd();
    void DestroyAppOpenAd();
    void ShowAdsDebug();
    static const char* GaSdkName() { return AdsContrConstants::kNetwork; }
    // Asked of the platform once; "DEFAULT" without id information, "none" when empty.
    std::string GetGAID();
    void LoadNext();
    void DestroyAd();
    static platform::Routine DelayToInvoke(std::function<void()> action, float seconds);

    // Rewarded ads.
    void ShowRewardedAd(RewardType type, std::function<void()> callback);
    bool RewardedAdsIsReady() const;

    // Pacing.
    void ShowNormalInterstitial();
    void StartLoopInterstitial();
    void ResetLoopInterstitial() { loopTimer = 0; }
    void ProcessLoopInterstitial();
    void ShowForceInterstitial();
    static void ActiveParkTimer() { parkTimerActive = true; }
    static void ExitParkInterAds() { parkTimerActive = false; }
    static void OnRemoteConfigsUpdated();

    // A full-screen ad of ours is on screen (shown and not yet closed or failed).
    bool fullScreenUp() const { return onScreen_ != nullptr; }
    bool loadInFlight(platform::AdFormat format) const { return loading_[static_cast<size_t>(format)]; }
    // Puts the class-wide values back to their start (between tests).
    static void ResetStatics();

private:
    struct RewardTicket;
    using Action = std::function<void(AdsContr&)>;
    enum class Kind { Interstitial, Rewarded, AppOpen };

    static void Dispatch(const platform::Handle<AdsContr>& self, Action action);
    static void OnUserEarnedReward(const std::shared_ptr<RewardTicket>& ticket, const platform::Reward& reward);

    void TakeSettings();
    void FillIds();
    void OnMobileAdsInitialized(const platform::AdapterStatusMap& adapters);
    void OnSceneLoaded(const std::string& sceneName);
    void OnAppStateChanged(platform::AppState state);
    void FindCountDown();

    std::shared_ptr<platform::FullScreenAd>& Held(Kind kind);
    const std::string& UnitId(Kind kind) const;
    void LoadFullScreen(Kind kind);
    void OnFullScreenLoaded(Kind kind, std::shared_ptr<platform::FullScreenAd> ad, std::optional<std::string> error);
    void RegisterEventHandlers(Kind kind, const std::shared_ptr<platform::FullScreenAd>& ad);
    void OnFullScreenEnded(Kind kind, const platform::FullScreenAd* ad, const std::string* error);
    void DestroyHeld(Kind kind);
    bool Showable(const std::shared_ptr<platform::FullScreenAd>& ad) const;
    bool AppOpenExpired() const;
    void ReloadRewardedLater();
    void ReportPaid(const char* format, const platform::AdValue& value, bool banner);
    void Event(platform::AdAction action, platform::AdType type, const char* placement);

    platform::Routine ForceCountdown();
    void SetCountDownShown(bool shown);
    void UpdateCountDown(float remaining);
    static std::optional<double> ParseRemote(const std::string& text, bool whole);

    std::array<bool, 4> loading_{};
    std::shared_ptr<platform::FullScreenAd> onScreen_;
    std::optional<std::string> gaid_;
    bool countDownMissingLogged_ = false;
    int appStateSubscription_ = 0;
    int remoteConfigSubscription_ = 0;
    int sceneLoadedSubscription_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
