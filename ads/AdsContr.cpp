/*
 * Brings up the ads SDK, keeps at most one loaded ad per format and decides when each is shown,
 * reloaded and reported. Start-up registers the listeners, fills the unit ids, then initializes
 * the SDK; its completion sets MobileAdsIsInitialized, which RequestAds needs before it loads
 * anything. SDK events are queued through Dispatch and run later against the live controller,
 * ending in a reload once a full-screen ad closes or fails. The full-screen show methods share
 * onScreen_, which keeps one from opening over another. Each frame drives the interstitial pacing,
 * whose lengths come from the settings asset and then from remote config.
 */
#include "ads/AdsContr.h"

#include <array>
#include <charconv>
#include <cmath>

#include "ads/AnalyticsKeys.h"
#include "ads/Tavrix.h"
#include "ads/ThreadedCallbackManager.h"
#include "platform/ads/MobileAds.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RemoteConfig.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using platform::AdAction;
using platform::AdFormat;
using platform::AdType;
using platform::Log;

platform::Handle<AdsContr> AdsContr::INSTANCE;
float AdsContr::INTER_ADS = Zorb::AdsInfoSettingDefaults::kInterstitialAdsCd;
int AdsContr::START_ADS_LV = AdsContrConstants::kStartAdsLevel;
float AdsContr::AFK_ADS = AdsContrConstants::kAfkAds;
float AdsContr::FORCE_ADS = Zorb::AdsInfoSettingDefaults::kForceAdsCd;
bool AdsContr::parkTimerActive = false;
AdsContr::RewardType AdsContr::rewardType = AdsContr::RewardType::Null;

// Holds one show's reward, shared with the callback given to the SDK. granted is atomic because
// reports arrive on the SDK's thread, where two could overlap.
struct AdsContr::RewardTicket {
    std::function<void()> callback;
    RewardType type;
    std::atomic<bool> granted{false};
};

namespace {

struct FormatTexts {
    AdFormat format;
    const char* name;  // for the paid line
    const char* loading;
    const char* destroying;
    const char* loadError;
    const char* unexpected;
    const char* loaded;
    const char* impression;
    const char* clicked;
    const char* opened;
    const char* closed;
    const char* failed;
};

// Rows are indexed by Kind, so their order must match that enum: Interstitial 0, Rewarded 1,
// AppOpen 2. The format field is a separate value, used for the SDK call and as the index into
// loading_.
constexpr std::array<FormatTexts, 3> kTexts{{
    {AdFormat::Interstitial, "Interstitial", "Loading interstitial ad.", "Destroying interstitial ad.",
     "Interstitial ad failed to load an ad with error : ",
     "Unexpected error: Interstitial load event fired with null ad and null error.",
     "Interstitial ad loaded with response : ", "Interstitial ad recorded an impression.",
     "Interstitial ad was clicked.", "Interstitial ad full screen content opened.",
     "Interstitial ad full screen content closed.", "Interstitial ad failed to open full screen content with error : "},
    {AdFormat::Rewarded, "Rewarded", "Loading rewarded ad.", "Destroying rewarded ad.",
     "Rewarded ad failed to load an ad with error : ",
     "Unexpected error: Rewarded load event fired with null ad and null error.",
     "Rewarded ad loaded with response : ", "Rewarded ad recorded an impression.", "Rewarded ad was clicked.",
     "Rewarded ad full screen content opened.", "Rewarded ad full screen content closed.",
     "Rewarded ad failed to open full screen content with error : "},
    {AdFormat::AppOpen, "App open", "Loading app open ad.", "Destroying app open ad.",
     "App open ad failed to load an ad with error : ",
     "Unexpected error: App open ad load event fired with  null ad and null error.",
     "App open ad loaded with response : ", "App open ad recorded an impression.", "App open ad was clicked.",
     "App open ad full screen content opened.", "App open ad full screen content closed.",
     "App open ad failed to open full screen content with error : "},
}};

// Indexed by the numeric value of RewardType, so an entry added to the enum needs its name at the
// same position here.
constexpr std::array<const char*, 13> kPlacements{"",        "Get_Money", "Double_Money", "Upgrade", "Get_Skin",
                                                  "Revive",  "SkinProgress", "Test",     "GetItem", "GetSpeed",
                                                  "GetVIP", "ChangeCar",    "AddPerson"};

// Formats without the locale, so the decimal mark is the same on every device. A float comes out
// in its shortest exact form: 30.f gives "30", not "30.000000".
template <class T>
std::string Num(T value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string("?");
}

}  // namespace

// Null and values outside the table give an empty string instead of reading past the array. Revive
// is 5 and gives kPlacements[5], "Revive"; 13 is refused because the last index is 12.
const char* AdsContr::Placement(RewardType type) {
    const auto i = static_cast<int32_t>(type);
    return i >= 1 && i < static_cast<int32_t>(kPlacements.size()) ? kPlacements[i] : "";
}

// INSTANCE is left alone: a live controller stays registered while the pacing values go back to
// their defaults.
void AdsContr::ResetStatics() {
    INTER_ADS = Zorb::AdsInfoSettingDefaults::kInterstitialAdsCd;
    START_ADS_LV = AdsContrConstants::kStartAdsLevel;
    AFK_ADS = AdsContrConstants::kAfkAds;
    FORCE_ADS = Zorb::AdsInfoSettingDefaults::kForceAdsCd;
    parkTimerActive = false;
    rewardType = RewardType::Null;
}

// Queues the action with a handle, not a raw pointer. Whether the controller still lives is
// checked when the action runs, not when it is queued, so an event that arrives around its
// destruction is dropped quietly.
void AdsContr::Dispatch(const platform::Handle<AdsContr>& self, Action action) {
    ThreadedCallbackManager::AddCallback([self, action = std::move(action)] {
        AdsContr* c = self.get();
        if (c && !c->IsDestroyed()) action(*c);
    });
}

// ---- start-up ----

void AdsContr::OnCreate() {
    // The early return leaves subscribed_ false, so the duplicate's OnDestroy does nothing and the
    // first controller keeps its listeners and INSTANCE.
    if (INSTANCE.Valid() && INSTANCE.get() != this) {
        // A second controller (the first scene loaded again) gives way.
        gameObject()->SetActive(false);
        platform::Destroy(gameObject());
        return;
    }
    Tavrix::Init();
    if (!INSTANCE.Valid()) {
        INSTANCE = this;
        TakeSettings();
    }
    // This comes before any subscription below, so that the first event already finds a queue to
    // go to.
    if (!ThreadedCallbackManager::instance.Valid()) {
        // Without a dispatcher no handler and no reward would ever run.
        Log::Warning("AdsContr: no ThreadedCallbackManager in the scene; one is made");
        platform::GameObject::Create("ThreadedCallbackManager")->AddComponent<ThreadedCallbackManager>();
    }
    platform::Handle<AdsContr> self(this);
    appStateSubscription_ = platform::MobileAds::SubscribeAppState([self](platform::AppState state) {
        Dispatch(self, [state](AdsContr& c) { c.OnAppStateChanged(state); });
    });
    platform::Analytics::Get().Initialize(AnalyticsKeys::FromEnvironment());
    // Must follow TakeSettings, which loads the asset the ids are read from.
    FillIds();
    remoteConfigSubscription_ = platform::RemoteConfig::AddUpdatedListener(
        [self] { Dispatch(self, [](AdsContr&) { OnRemoteConfigsUpdated(); }); });
    // Unlike the other listeners this one acts at once, without the queue, so it makes the same
    // liveness check that Dispatch would make.
    sceneLoadedSubscription_ = platform::SceneManager::AddSceneLoadedListener([self](platform::Scene& scene) {
        if (AdsContr* c = self.get(); c && !c->IsDestroyed()) c->OnSceneLoaded(scene.name());
    });
    subscribed_ = true;
    platform::DontDestroyOnLoad(gameObject());
}

void AdsContr::TakeSettings() {
    adsSetting = Setting();
    if (!adsSetting) {
        Log::Warning("AdsContr: no ads settings asset; the ids stay as set and the pacing at its defaults");
        return;
    }
    // NaN, infinities and values outside 0 to 86400 fail the test, and the default already in the
    // static stays. The limits are those ParseRemote applies to remote values.
    auto sane = [](float v) { return std::isfinite(v) && v >= AdsContrConstants::kRemoteMin && v <= AdsContrConstants::kRemoteMax; };
    if (sane(adsSetting->interstitialAdsCd)) INTER_ADS = adsSetting->interstitialAdsCd;
    if (sane(adsSetting->forceAdsCd)) FORCE_ADS = adsSetting->forceAdsCd;
}

// An id already set on the component wins; the asset fills just the empty ones. Without an asset
// the ids stay as they are.
void AdsContr::FillIds() {
    if (!adsSetting) return;
    if (_adBannerId.empty()) _adBannerId = adsSetting->bannerId;
    if (_adInterstitialId.empty()) _adInterstitialId = adsSetting->interstitialId;
    if (_adRewardedId.empty()) _adRewardedId = adsSetting->rewardId;
    if (_adAppOpenId.empty()) _adAppOpenId = adsSetting->appOpenId;
}

void AdsContr::OnStart() {
    Log::Info("_adBannerId = " + _adBannerId + "\n_adInterstitialId = " + _adInterstitialId +
              "\n_adRewardedId = " + _adRewardedId + "\n_adAppOpenId = " + _adAppOpenId);
    platform::Handle<AdsContr> self(this);
    // Completion is queued like the other SDK events, so the first ad requests are made from the
    // dispatcher and not inside the SDK's callback.
    platform::MobileAds::Initialize([self](const platform::AdapterStatusMap& adapters) {
        Dispatch(self, [adapters](AdsContr& c) { c.OnMobileAdsInitialized(adapters); });
    });
    FindCountDown();
}

void AdsContr::OnDestroy() {
    // Guards against a controller that never finished OnCreate and against a second call: the
    // subscription ids mean something only while subscribed_ is true.
    if (!subscribed_) return;
    subscribed_ = false;
    platform::MobileAds::UnsubscribeAppState(appStateSubscription_);
    platform::RemoteConfig::RemoveUpdatedListener(remoteConfigSubscription_);
    platform::SceneManager::RemoveSceneLoadedListener(sceneLoadedSubscription_);
    // Drops a rewarded reload that is still waiting, whose lambda holds a plain this pointer.
    CancelInvoke();
    // Its ads go with it; their late events find no receiver.
    if (bannerView) bannerView->Destroy();
    for (auto* ad : {&interstitialAd, &rewardedAd, &appOpenAd}) {
        if (*ad) (*ad)->Destroy();
    }
    // Another controller may be registered by now, so INSTANCE is cleared only when it still
    // points here.
    if (INSTANCE.get() == this) INSTANCE.Reset();
}

void AdsContr::OnMobileAdsInitialized(const platform::AdapterStatusMap& adapters) {
    // Set before RequestAds below, which returns at once while this is false.
    MobileAdsIsInitialized = true;
    for (const auto& [name, state] : adapters) {
        Log::Info("Adapter " + name + " is " + platform::AdapterStateName(state));
    }
    StartLoopInterstitial();
    RequestAds();
}

void AdsContr::OnSceneLoaded(const std::string& sceneName) {
    // The loading scene gets no banner; any other scene asks for one after kBannerAfterSceneLoad,
    // 5 seconds.
    if (sceneName == AdsContrConstants::kLoadingScene) return;
    StartRoutine(DelayToInvoke([this] { ShowBanner(); }, AdsContrConstants::kBannerAfterSceneLoad));
}

// Both parameters are taken by value because the coroutine frame must own them across the
// suspension; a reference could dangle by the time the wait ends.
platform::Routine AdsContr::DelayToInvoke(std::function<void()> action, float seconds) {
    co_await platform::WaitSeconds{seconds};
    if (action) action();
}

void AdsContr::OnFrame() { ProcessLoopInterstitial(); }

// Can be called at any time: formats that are ready are skipped, and LoadFullScreen ignores a
// format whose load is already running. The failed-show paths rely on this to refill what is
// missing.
void AdsContr::RequestAds() {
    if (!MobileAdsIsInitialized) return;
    if (!RewardedAdsIsReady()) LoadRewardedAd();
    if (!bannerView) RequestBanner();
    if (!InterstitialAdIsReady()) LoadInterstitialAd();
    if (!AppOpenAdIsReady()) LoadAppOpenAd();
}

void AdsContr::Event(AdAction action, AdType type, const char* placement) {
    platform::Analytics::Get().AdEvent(action, type, GaSdkName(), placement);
}

// ---- banner ----

void AdsContr::RequestBanner() {
    Log::Info("RequestBanner ad.");
    if (bannerView) DestroyBanner();
    const auto position = adsSetting && adsSetting->topBanner ? platform::AdPosition::Top : platform::AdPosition::Bottom;
    bannerView = platform::BannerView::Create(_adBannerId, platform::AdSize::Banner(), position);
    Log::Info("Register for banner ad events.");
    platform::Handle<AdsContr> self(this);
    // Kept for comparing addresses and never dereferenced. A load event still queued when its
    // banner is replaced no longer matches bannerView, so it does not show the new one early.
    const platform::BannerView* raw = bannerView.get();
    auto current = [raw](AdsContr& c) { return c.bannerView.get() == raw; };
    bannerView->OnBannerAdLoaded.Add([self, current] {
        Dispatch(self, [current](AdsContr& c) {
            if (current(c)) c.ShowBanner();
        });
    });
    bannerView->OnBannerAdLoadFailed.Add([self](platform::AdError error) {
        Dispatch(self, [error](AdsContr& c) {
            Log::Error("Banner view failed to load an ad with error : " + error.message);
            c.Event(AdAction::FailedShow, AdType::Banner, "Banner");
        });
    });
    bannerView->OnAdClicked.Add([self] {
        Dispatch(self, [](AdsContr& c) { c.Event(AdAction::Clicked, AdType::Banner, "Banner"); });
    });
    bannerView->OnAdPaid.Add([self](platform::AdValue value) {
        Dispatch(self, [value](AdsContr& c) { c.ReportPaid("Banner", value, true); });
    });
    Log::Info("Loading banner ad.");
    // Comes after the handlers are added, so that a quick result is not missed.
    bannerView->LoadAd();
    platform::Analytics::Get().SubscribeAdImpressionRevenue(_adBannerId, bannerView.get());
}

// With no banner held this asks for one and returns; the loaded event then calls back here and
// shows it. Before the SDK is initialized RequestAds does nothing, so the call has no effect.
void AdsContr::ShowBanner() {
    if (!bannerView) {
        RequestAds();
        return;
    }
    Log::Info("Showing banner view.");
    bannerView->Show();
    Event(AdAction::Show, AdType::Banner, "Banner");
}

// The view stays held, so BannerIsReady remains true and ShowBanner can bring it back without
// another load.
void AdsContr::HideBanner() {
    if (!bannerView) return;
    Log::Info("Hiding banner view.");
    bannerView->Hide();
}

void AdsContr::DestroyBanner() {
    if (!bannerView) return;
    Log::Info("Destroying banner view.");
    bannerView->Destroy();
    bannerView.reset();
}

// ---- full-screen formats ----

std::shared_ptr<platform::FullScreenAd>& AdsContr::Held(Kind kind) {
    switch (kind) {
        case Kind::Interstitial: return interstitialAd;
        case Kind::Rewarded: return rewardedAd;
        case Kind::AppOpen: break;
    }
    return appOpenAd;
}

const std::string& AdsContr::UnitId(Kind kind) const {
    switch (kind) {
        case Kind::Interstitial: return _adInterstitialId;
        case Kind::Rewarded: return _adRewardedId;
        case Kind::AppOpen: break;
    }
    return _adAppOpenId;
}

bool AdsContr::Showable(const std::shared_ptr<platform::FullScreenAd>& ad) const { return ad && ad->CanShowAd(); }

// False when no app open ad is held. The span is 4 hours by default: an ad loaded at 100 s on the
// engine clock expires at 100 + 14400 = 14500 s, that moment included.
bool AdsContr::AppOpenExpired() const {
    return appOpenAd && platform::Time::unscaledTimeAsDouble() >= appOpenExpireTime;
}

bool AdsContr::InterstitialAdIsReady() const { return Showable(interstitialAd); }
bool AdsContr::RewardedAdsIsReady() const { return Showable(rewardedAd); }
bool AdsContr::AppOpenAdIsReady() const { return Showable(appOpenAd) && !AppOpenExpired(); }

void AdsContr::LoadInterstitialAd() { LoadFullScreen(Kind::Interstitial); }
void AdsContr::LoadRewardedAd() { LoadFullScreen(Kind::Rewarded); }
void AdsContr::LoadAppOpenAd() { LoadFullScreen(Kind::AppOpen); }
void AdsContr::DestroyInterstitialAd() { DestroyHeld(Kind::Interstitial); }
void AdsContr::DestroyRewardedAd() { DestroyHeld(Kind::Rewarded); }
void AdsContr::DestroyAppOpenAd() { DestroyHeld(Kind::AppOpen); }

// Destroys the SDK object before letting go of the pointer. An empty slot is fine, so callers need
// not check first.
void AdsContr::DestroyHeld(Kind kind) {
    auto& held = Held(kind);
    if (!held) return;
    Log::Info(kTexts[static_cast<size_t>(kind)].destroying);
    held->Destroy();
    held.reset();
}

void AdsContr::LoadFullScreen(Kind kind) {
    const FormatTexts& t = kTexts[static_cast<size_t>(kind)];
    const auto slot = static_cast<size_t>(t.format);
    // Set below and cleared in OnFullScreenLoaded, whatever the outcome of the load.
    if (loading_[slot]) return;  // one load per format at a time
    auto& held = Held(kind);
    if (held) {
        // An ad on screen or still showable is never thrown away for a new one.
        if (held == onScreen_) return;
        // An expired app open ad is let through to be replaced even if the SDK would still show
        // it.
        if (Showable(held) && !(kind == Kind::AppOpen && AppOpenExpired())) return;
        DestroyHeld(kind);
    }
    Log::Info(t.loading);
    loading_[slot] = true;
    platform::Handle<AdsContr> self(this);
    platform::FullScreenAd::Load(t.format, UnitId(kind),
                                 [self, kind](std::shared_ptr<platform::FullScreenAd> ad, const platform::AdError* error) {
                                     // The message is copied here because the queued action runs
                                     // later, when the SDK's error object may be gone.
                                     std::optional<std::string> text;
                                     if (error) text = error->message;
                                     Dispatch(self, [kind, ad, text](AdsContr& c) { c.OnFullScreenLoaded(kind, ad, text); });
                                 });
}

void AdsContr::OnFullScreenLoaded(Kind kind, std::shared_ptr<platform::FullScreenAd> ad, std::optional<std::string> error) {
    const FormatTexts& t = kTexts[static_cast<size_t>(kind)];
    // Cleared before the error checks: if a failed load left it set, this format could never be
    // requested again. A failure schedules no retry here; the next RequestAds makes one.
    loading_[static_cast<size_t>(t.format)] = false;
    if (error) {
        Log::Error(std::string(t.loadError) + *error);
        return;
    }
    if (!ad) {
        Log::Error(t.unexpected);
        return;
    }
    Log::Info(std::string(t.loaded) + ad->GetResponseInfo().text);
    DestroyHeld(kind);  // only a replaced, unshowable one can still be here
    Held(kind) = ad;
    // Expiry counts from the moment the load is handled here, not from the request.
    if (kind == Kind::AppOpen) appOpenExpireTime = platform::Time::unscaledTimeAsDouble() + appOpenExpireSpan;
    RegisterEventHandlers(kind, ad);
    platform::Analytics::Get().SubscribeAdImpressionRevenue(UnitId(kind), ad.get());
}

// Wires one ad's events so that each goes through Dispatch. raw serves as an identity for the
// ended events, telling OnFullScreenEnded which ad they belong to.
void AdsContr::RegisterEventHandlers(Kind kind, const std::shared_ptr<platform::FullScreenAd>& ad) {
    platform::Handle<AdsContr> self(this);
    const platform::FullScreenAd* raw = ad.get();
    auto post = [self](Action action) { Dispatch(self, std::move(action)); };
    ad->OnAdPaid.Add([post, kind](platform::AdValue value) {
        post([kind, value](AdsContr& c) { c.ReportPaid(kTexts[static_cast<size_t>(kind)].name, value, false); });
    });
    ad->OnAdImpressionRecorded.Add([post, kind] {
        post([kind](AdsContr& c) {
            Log::Info(kTexts[static_cast<size_t>(kind)].impression);
            if (kind == Kind::Interstitial) c.Event(AdAction::Show, AdType::Interstitial, "Interstitial");
            // The placement is read when the queued action runs, so it is the one set by the
            // latest accepted ShowRewardedAd.
            if (kind == Kind::Rewarded) c.Event(AdAction::Show, AdType::RewardedVideo, Placement(rewardType));
        });
    });
    ad->OnAdClicked.Add([post, kind] {
        post([kind](AdsContr& c) {
            Log::Info(kTexts[static_cast<size_t>(kind)].clicked);
            if (kind == Kind::Interstitial) c.Event(AdAction::Clicked, AdType::Interstitial, "Interstitial");
            if (kind == Kind::Rewarded) c.Event(AdAction::Clicked, AdType::RewardedVideo, Placement(rewardType));
        });
    });
    ad->OnAdFullScreenContentOpened.Add(
        [post, kind] { post([kind](AdsContr&) { Log::Info(kTexts[static_cast<size_t>(kind)].opened); }); });
    ad->OnAdFullScreenContentClosed.Add(
        [post, kind, raw] { post([kind, raw](AdsContr& c) { c.OnFullScreenEnded(kind, raw, nullptr); }); });
    ad->OnAdFullScreenContentFailed.Add([post, kind, raw](platform::AdError error) {
        // The address points into the lambda's own copy of the error, which lives for the whole
        // call.
        post([kind, raw, error](AdsContr& c) { c.OnFullScreenEnded(kind, raw, &error.message); });
    });
}

void AdsContr::OnFullScreenEnded(Kind kind, const platform::FullScreenAd* ad, const std::string* error) {
    const FormatTexts& t = kTexts[static_cast<size_t>(kind)];
    // Must happen before the reload below: LoadFullScreen returns early while the held ad is the
    // one on screen. Comparing the pointer keeps a late event of an older ad from releasing the
    // screen under a newer one.
    if (onScreen_.get() == ad) onScreen_.reset();
    if (error) Log::Error(std::string(t.failed) + *error);
    else Log::Info(t.closed);
    // Rewarded ads reload after a 5 second delay, the other two formats at once.
    if (kind == Kind::Rewarded) ReloadRewardedLater();
    else LoadFullScreen(kind);
}

void AdsContr::ReloadRewardedLater() {
    Invoke(AdsContrConstants::kReloadRewarded, [this] { LoadRewardedAd(); }, AdsContrConstants::kRewardedReloadDelay);
}

void AdsContr::ShowInterstitialAd() {
    if (InterstitialAdIsReady() && !onScreen_) {
        Log::Info("Showing interstitial ad.");
        // Set before Show so the screen already counts as taken when the ad's events are handled.
        // It is released in OnFullScreenEnded, on close or on failure.
        onScreen_ = interstitialAd;
        interstitialAd->Show();
        return;
    }
    // Reached when nothing is loaded and also when another full-screen ad is up; the request below
    // loads just what is missing.
    Event(AdAction::FailedShow, AdType::Interstitial, "Interstitial");
    Log::Error("Interstitial ad is not ready yet.");
    RequestAds();
}

void AdsContr::ShowAppOpenAd() {
    // Never over another full-screen ad: its close would bring this one at once.
    if (AppOpenAdIsReady() && !onScreen_) {
        Event(AdAction::Show, AdType::Interstitial, "OpenApp");
        Log::Info("Showing app open ad.");
        onScreen_ = appOpenAd;
        appOpenAd->Show();
        return;
    }
    Event(AdAction::FailedShow, AdType::Interstitial, "OpenApp");
    Log::Error("App open ad is not ready yet.");
    RequestAds();  // an expired one is destroyed and loaded again here
}

void AdsContr::OnAppStateChanged(platform::AppState state) {
    Log::Info(std::string("App State changed to : ") + platform::AppStateName(state));
    // Returning from one of our own full-screen ads also counts as coming to the foreground;
    // ShowAppOpenAd then refuses because onScreen_ is still set. An expired ad takes the same
    // refusal path, which replaces it.
    if (state == platform::AppState::Foreground && appOpenAd) ShowAppOpenAd();
}

void AdsContr::ShowAdsDebug() {
    if (IsDebug) platform::MobileAds::OpenAdInspector([] {});
}

// ---- rewarded ----

void AdsContr::ShowRewardedAd(RewardType type, std::function<void()> callback) {
    // On refusal the callback is not called and rewardType keeps its earlier value, which is why
    // the event below uses the type argument.
    if (!RewardedAdsIsReady() || onScreen_) {
        Log::Error("Rewarded ad is not ready yet.");
        Event(AdAction::FailedShow, AdType::RewardedVideo, Placement(type));
        RequestAds();
        return;
    }
    if (!callback) Log::Warning("AdsContr: a rewarded ad was shown without a reward callback");
    // Copied here before the same callback is moved into the ticket; the other way round this
    // member would end up with a moved-from function.
    rewardCallback = callback;
    rewardType = type;
    Log::Info("Showing rewarded ad." + _adRewardedId);
    // Each show carries its own callback: a late or repeated report can only
    // ever grant this show's reward, and only once.
    auto ticket = std::make_shared<RewardTicket>();
    ticket->callback = std::move(callback);
    ticket->type = type;
    onScreen_ = rewardedAd;
    // The lambda shares ownership of the ticket, so it stays alive as long as the SDK holds the
    // callback, even if the controller is destroyed meanwhile.
    rewardedAd->Show([ticket](platform::Reward reward) { OnUserEarnedReward(ticket, reward); });
    Event(AdAction::Show, AdType::RewardedVideo, Placement(type));
}

void AdsContr::OnUserEarnedReward(const std::shared_ptr<RewardTicket>& ticket, const platform::Reward& reward) {
    // On the SDK's thread: only the queue is touched here.
    if (ticket->granted.exchange(true)) {
        Log::Warning("AdsContr: a second reward report for one show was ignored");
        return;
    }
    ThreadedCallbackManager::AddCallback(ticket->callback);
    Log::Info("Rewarded ad granted a reward: " + Num(reward.amount) + " " + reward.type);
}

// ---- revenue ----

std::string AdsContr::GetGAID() {
    // The fallback texts are cached as well, so a first lookup without an id is not repeated
    // during this controller's life.
    if (!gaid_) {
        auto id = platform::NativeBridge::AdvertisingId();
        gaid_ = !id ? "DEFAULT" : id->empty() ? "none" : *id;
    }
    return *gaid_;
}

void AdsContr::ReportPaid(const char* format, const platform::AdValue& value, bool banner) {
    if (banner) Log::Error("Tavrix.TrackAdExposeRevenue");
    else Log::Info(std::string(format) + " ad paid " + std::to_string(value.micros) + " " + value.currency + ".");
    // Without a bridge the payment is just logged, and the advertising id is not looked up.
    if (!Tavrix::hasBridge()) return;
    Tavrix::TrackAdExposeRevenue(Tavrix::Constants::kPackageId, GetGAID(), value.micros, value.currency);
}

void AdsContr::LoadNext() { Setting(); }
void AdsContr::DestroyAd() { Setting(); }

// ---- pacing ----

void AdsContr::StartLoopInterstitial() {
    Log::Info("StartLoopInterstitial");
    isLoopInterstitial = true;
    loopTimer = 0;
}

void AdsContr::ProcessLoopInterstitial() {
    if (!isLoopInterstitial) return;
    // loopInterval starts at 0, so the first pass takes over a nonzero INTER_ADS. A later remote
    // change is noticed the same way and restarts the timer, so time counted under the old
    // interval is not carried over.
    if (loopInterval != INTER_ADS) {
        loopInterval = INTER_ADS;
        StartLoopInterstitial();
    }
    loopTimer += platform::Time::deltaTime();
    ShowForceInterstitial();
}

// Shows an interstitial only once the interval has fully passed: with 30 s, a timer at exactly 30
// does nothing and 30.02 goes ahead. The timer is cleared before the attempt, so a show that fails
// also waits a whole new interval.
void AdsContr::ShowNormalInterstitial() {
    if (!(loopTimer > loopInterval)) return;
    loopTimer = 0;
    ShowInterstitialAd();
}

// Called every frame from ProcessLoopInterstitial; isForceCounting keeps a second countdown from
// starting beside a running one.
void AdsContr::ShowForceInterstitial() {
    // A length of 0 would end each run at once and start one every frame.
    if (isForceCounting || !(FORCE_ADS > 0)) return;
    StartRoutine(ForceCountdown());
}

// Counts the seconds during which parkTimerActive is set and shows an interstitial at the end.
// With FORCE_ADS at 60 the widget appears once t passes 60 - 5 = 55, and the ad is asked for once
// t passes 60 - 0.1 = 59.9. FORCE_ADS is read again on each pass, so a remote change affects a run
// already under way.
platform::Routine AdsContr::ForceCountdown() {
    Log::Info("Force Start");
    Log::Info(Num(FORCE_ADS));
    isForceCounting = true;
    float t = 0;
    bool showCount = false;
    bool showAds = false;
    const float shown = AdsContrConstants::kCountDownShown;
    while (t < FORCE_ADS) {
        if (parkTimerActive) {
            t += platform::Time::deltaTime();
        } else {
            // The count must be unbroken: leaving the park state starts it again from zero.
            t = 0;
            SetCountDownShown(false);
        }
        if (!showCount && t > FORCE_ADS - shown) {
            showCount = true;
            SetCountDownShown(true);
        }
        if (t > FORCE_ADS - shown && !showAds) UpdateCountDown(FORCE_ADS - t);
        // t grows after the loop condition is tested, so a long frame jumping from 59 to 61 still
        // reaches this check before the loop ends.
        if (!showAds && t > FORCE_ADS - AdsContrConstants::kForceShowMargin && parkTimerActive) {
            showAds = true;
            SetCountDownShown(false);
            // Cleared before ShowForceInterstitial is called below, which would otherwise refuse
            // to start the next countdown.
            isForceCounting = false;
            ShowInterstitialAd();
            Log::Info("ShowForceInterstitial");
            // A forced show restarts the normal interval too, so ShowNormalInterstitial does not
            // follow straight after it.
            loopTimer = 0;
            ShowForceInterstitial();
            co_await platform::NextFrame{};
        }
        co_await platform::NextFrame{};
    }
    co_await platform::NextFrame{};
    // A run cut short (the length lowered below its count) frees the next one.
    if (!showAds) isForceCounting = false;
}

// The widget is the first child of the "CountDown" object; that child is what gets shown and
// hidden, not the holder. A missing widget is no error, since the methods below check the handle
// before using it.
void AdsContr::FindCountDown() {
    platform::GameObject* holder = platform::GameObject::Find(AdsContrConstants::kCountDown);
    platform::Transform* widget = holder && holder->transform().childCount() > 0 ? holder->transform().GetChild(0) : nullptr;
    if (!widget) {
        if (!countDownMissingLogged_) Log::Warning("AdsContr: no \"CountDown\" widget; the forced countdown shows nothing");
        countDownMissingLogged_ = true;
        return;
    }
    countDown = widget->gameObject();
}

void AdsContr::SetCountDownShown(bool shown) {
    if (platform::GameObject* w = countDown.get()) w->SetActive(shown);
}

// Relies on the widget's layout: child 0 carries the Image, and child 1's own second child carries
// the Text. A missing child or component is skipped, so either part can be absent.
void AdsContr::UpdateCountDown(float remaining) {
    platform::GameObject* w = countDown.get();
    if (!w) return;
    platform::Transform& tr = w->transform();
    if (tr.childCount() > 0) {
        if (auto* image = tr.GetChild(0)->gameObject()->GetComponent<platform::Image>()) {
            // The fill grows as time runs out: 5 s left gives 0, 2.5 s gives 0.5 and 0 s gives 1.
            image->SetFillAmount(1.f - remaining / AdsContrConstants::kCountDownShown);
        }
    }
    if (tr.childCount() > 1 && tr.GetChild(1)->childCount() > 1) {
        if (auto* text = tr.GetChild(1)->GetChild(1)->gameObject()->GetComponent<platform::Text>()) {
            // Rounded up, so 4.2 s left reads "5" and "1" stays until the count reaches zero.
            text->text = std::to_string(static_cast<int>(std::ceil(remaining)));
        }
    }
}

// ---- remote values ----

std::optional<double> AdsContr::ParseRemote(const std::string& text, bool whole) {
    // from_chars ignores the locale: "30.5" is read the same everywhere.
    const char* first = text.data();
    const char* last = text.data() + text.size();
    double value = 0;
    if (whole) {
        int64_t n = 0;
        auto [end, ec] = std::from_chars(first, last, n);
        // The whole text must be consumed. "30.5" read as a whole number stops at the point and is
        // refused, as are an empty text and trailing spaces.
        if (ec != std::errc{} || end != last) return std::nullopt;
        value = static_cast<double>(n);
    } else {
        auto [end, ec] = std::from_chars(first, last, value);
        if (ec != std::errc{} || end != last) return std::nullopt;
    }
    // from_chars also accepts "inf" and "nan" for a double, so finiteness is checked before the
    // range. Both limits, 0 and 86400, are accepted.
    if (!std::isfinite(value) || value < AdsContrConstants::kRemoteMin || value > AdsContrConstants::kRemoteMax) {
        return std::nullopt;
    }
    return value;
}

// Reads the four keys in a fixed order, storing each value before the next is read. If AFK_ADS is
// refused, the new INTER_ADS and START_ADS_LV stay in force while AFK_ADS and FORCE_ADS keep their
// old values.
void AdsContr::OnRemoteConfigsUpdated() {
    auto read = [](const char* key, const std::string& fallback, bool whole) {
        const std::string text = platform::RemoteConfig::GetValueAsString(key, fallback);
        auto value = ParseRemote(text, whole);
        if (!value) Log::Warning(std::string("AdsContr: remote value ") + key + " = \"" + text + "\" refused");
        return value;
    };
    // A refused value stops the update there; the keys after it keep theirs.
    auto inter = read("INTER_ADS", std::to_string(static_cast<int64_t>(INTER_ADS)), false);
    if (!inter) return;
    INTER_ADS = static_cast<float>(*inter);
    // The fallback here and for AFK_ADS is the built-in default, whereas INTER_ADS and FORCE_ADS
    // fall back on their current values.
    auto level = read("START_ADS_LV", std::to_string(AdsContrConstants::kStartAdsLevel), true);
    if (!level) return;
    START_ADS_LV = static_cast<int>(*level);
    auto afk = read("AFK_ADS", std::to_string(static_cast<int>(AdsContrConstants::kAfkAds)), true);
    if (!afk) return;
    AFK_ADS = static_cast<float>(*afk);
    // The cast matters because this key is read as a whole number: std::to_string on the float
    // would give a text like "60.000000", which ParseRemote refuses.
    auto force = read("FORCE_ADS", std::to_string(static_cast<int64_t>(FORCE_ADS)), true);
    if (!force) return;
    FORCE_ADS = static_cast<float>(*force);
    Log::Info(Num(INTER_ADS) + "_" + Num(START_ADS_LV));
    Log::Info(Num(AFK_ADS) + "_" + Num(FORCE_ADS));
}

}  // namespace game
