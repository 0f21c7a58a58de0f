/*
 * Runs an AdsContr against the simulated ad network of the fixture, frame by frame, and follows
 * each ad format through loading, showing, failing and closing. The tests set up the network's
 * answers, let time pass, then read the log, the load counters and the recorded ad events. Load
 * results are queued and reach the controller in a later frame, so the frames run between an
 * action and its checks matter.
 */
#include <gtest/gtest.h>

#include "ads/support/AdsFixture.h"

namespace game {
namespace {

using platform::AdAction;
using platform::AdFormat;
using platform::AdType;
using platform::LogType;
using test::AdsTest;

class AdsFormatsTest : public AdsTest {};

TEST_F(AdsFormatsTest, StartUpLoadsEveryFormatOnceWhileLoadsAreInFlight) {
    AdsContr* ads = MakeController();
    ads->RequestAds();  // before the SDK is up: nothing
    Step();
    // The early request is dropped, not kept for later: a frame on, no load has started.
    EXPECT_EQ(network->loadsStarted(AdFormat::Interstitial), 0);
    ASSERT_TRUE(RunUntil([&] { return ads->MobileAdsIsInitialized; }, 2.f));
    EXPECT_TRUE(Logged(LogType::Log, "Adapter SimulatedAdapter is Ready"));
    // The controller starts its loads by itself once the SDK is up, so these two calls must add
    // none and each format stays at one.
    ads->RequestAds();
    ads->RequestAds();
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        EXPECT_EQ(network->loadsStarted(f), 1) << platform::AdFormatName(f);
    }
    ASSERT_TRUE(RunUntil([&] { return ads->InterstitialAdIsReady() && ads->RewardedAdsIsReady(); }, 2.f));
    EXPECT_TRUE(Logged(LogType::Log, "Interstitial ad loaded with response : SimulatedAdapter"));
    EXPECT_EQ(AdEvents(AdAction::Show, AdType::Banner, "Banner"), 1);  // shown when it loaded
    // Four records for the four formats above; the repeated requests add no more.
    EXPECT_EQ(platform::Analytics::Recording().RecordsOf(platform::AnalyticsCall::AdRevenueSubscription).size(), 4u);
}

TEST_F(AdsFormatsTest, LoadCallbacksReachTheControllerOnlyOnTheMainThread) {
    AdsContr* ads = MakeController();
    ASSERT_TRUE(RunUntil([&] { return ads->MobileAdsIsInitialized; }, 2.f));
    // The network has answered, but the field changes only in the dispatcher's frame.
    network->Advance(1.0);
    EXPECT_EQ(ads->interstitialAd, nullptr);
    // Shows that the answer is already waiting in the queue, so the null above means it was not
    // delivered rather than not loaded.
    EXPECT_GT(ThreadedCallbackManager::pendingCount(), 0u);
    Step();
    EXPECT_NE(ads->interstitialAd, nullptr);
}

TEST_F(AdsFormatsTest, FailedLoadsAreLoggedAndNotRetried) {
    struct Case {
        platform::AdFill fill;
        const char* line;
    };
    const Case cases[] = {{platform::AdFill::NoFill, "Interstitial ad failed to load an ad with error : No fill."},
                          {platform::AdFill::Error, "Interstitial ad failed to load an ad with error : Simulated network error."}};
    for (const Case& c : cases) {
        // Set before the controller exists, because its loads start without a request.
        Script(AdFormat::Interstitial).fill = c.fill;
        AdsContr* ads = MakeController();
        RunFor(2.f);
        EXPECT_TRUE(Logged(LogType::Error, c.line));
        EXPECT_FALSE(ads->loadInFlight(AdFormat::Interstitial));
        // The network and its counter are shared by both cases, so the count is compared with
        // itself two seconds later and not with a fixed number.
        const int loads = network->loadsStarted(AdFormat::Interstitial);
        RunFor(2.f);
        EXPECT_EQ(network->loadsStarted(AdFormat::Interstitial), loads);
        // A controller left alive would keep the instance, and the one made for the next case
        // would give way to it.
        platform::DestroyImmediate(ads->gameObject());
    }
}

TEST_F(AdsFormatsTest, InterstitialPausesTheGameAndReloadsAfterClose) {
    AdsContr* ads = ReadyController();
    // The serial tells one ad from another, so the last check can prove that a new ad was loaded
    // and the shown one not reused.
    const auto shown = ads->interstitialAd->serial();
    // Taken before the show: of the whole second run below, only one frame of game time may be
    // added.
    const float before = platform::Time::time();
    ads->ShowInterstitialAd();
    RunFor(1.f);
    EXPECT_TRUE(engine->applicationPaused());
    EXPECT_FLOAT_EQ(platform::Time::time(), before + kFrame);  // game time stands still
    RunFor(3.f);
    ASSERT_TRUE(network->RequestClose());
    RunUntilClosed();
    Step();
    EXPECT_TRUE(Logged(LogType::Log, "Interstitial ad full screen content closed."));
    EXPECT_TRUE(Logged(LogType::Log, "Destroying interstitial ad."));
    EXPECT_EQ(AdEvents(AdAction::Show, AdType::Interstitial, "Interstitial"), 1);  // counted at the impression
    ASSERT_TRUE(RunUntil([&] { return ads->InterstitialAdIsReady(); }, 2.f));
    EXPECT_NE(ads->interstitialAd->serial(), shown);
}

TEST_F(AdsFormatsTest, ShowWithNothingReadyReportsAndRequests) {
    AdsContr* ads = MakeController();
    // No frame has run since the controller was made, so no ad can have arrived yet.
    ads->ShowInterstitialAd();
    ads->ShowAppOpenAd();
    EXPECT_TRUE(Logged(LogType::Error, "Interstitial ad is not ready yet."));
    EXPECT_TRUE(Logged(LogType::Error, "App open ad is not ready yet."));
    EXPECT_EQ(AdEvents(AdAction::FailedShow, AdType::Interstitial, "Interstitial"), 1);
    // App-open ads are recorded under the Interstitial type too; only the name "OpenApp" tells the
    // two apart.
    EXPECT_EQ(AdEvents(AdAction::FailedShow, AdType::Interstitial, "OpenApp"), 1);
}

TEST_F(AdsFormatsTest, ForegroundShowsTheAppOpenAdButNeverOverAnotherAd) {
    AdsContr* ads = ReadyController();
    ads->ShowInterstitialAd();
    // The app goes away and comes back while the interstitial covers the screen, which must not
    // bring up a second ad.
    network->SetAppState(platform::AppState::Background);
    network->SetAppState(platform::AppState::Foreground);
    RunFor(4.f);
    ASSERT_TRUE(network->RequestClose());
    RunUntilClosed();
    Step(2);
    EXPECT_TRUE(Logged(LogType::Log, "App State changed to : Foreground"));
    // The same line is logged when a show is refused over another ad, although the app-open ad is
    // loaded, as the check below confirms.
    EXPECT_TRUE(Logged(LogType::Error, "App open ad is not ready yet."));
    EXPECT_FALSE(network->fullScreenShowing());  // the close brought no app-open ad
    EXPECT_TRUE(ads->AppOpenAdIsReady());  // and the ready one was kept

    // The same notification again, now with no ad on screen, so this time the kept ad is shown.
    network->SetAppState(platform::AppState::Foreground);
    RunFor(0.2f);
    EXPECT_TRUE(Logged(LogType::Log, "Showing app open ad."));
    EXPECT_EQ(AdEvents(AdAction::Show, AdType::Interstitial, "OpenApp"), 1);
}

TEST_F(AdsFormatsTest, AnExpiredAppOpenAdIsDestroyedAndLoadedAgain) {
    AdsContr* ads = ReadyController();
    const auto old = ads->appOpenAd->serial();
    engine->Frame(static_cast<float>(AdsContrConstants::kAppOpenExpireSpan));  // four hours in one frame
    // Age alone makes the ad unready; no show has been tried yet.
    EXPECT_FALSE(ads->AppOpenAdIsReady());
    // The attempt to show the expired ad is what reports the failure; the old ad is destroyed and
    // a new one loaded in its place.
    network->SetAppState(platform::AppState::Foreground);
    Step(2);
    EXPECT_TRUE(Logged(LogType::Error, "App open ad is not ready yet."));
    EXPECT_EQ(AdEvents(AdAction::FailedShow, AdType::Interstitial, "OpenApp"), 1);
    EXPECT_TRUE(Logged(LogType::Log, "Destroying app open ad."));
    ASSERT_TRUE(RunUntil([&] { return ads->AppOpenAdIsReady(); }, 2.f));
    EXPECT_NE(ads->appOpenAd->serial(), old);
}

TEST_F(AdsFormatsTest, BannerFollowsSceneLoadsAndSettings) {
    platform::SceneManager::RegisterScene("Other", [] {});
    platform::SceneManager::RegisterScene("loading", [] {});
    AdsContr* ads = ReadyController();
    // A baseline, because the banner may already have been shown at start-up; the checks below
    // count from here.
    const int shows = AdEvents(AdAction::Show, AdType::Banner, "Banner");
    platform::SceneManager::LoadScene("loading");
    // Longer than the wait that brings the banner back in "Other", so no show here means the
    // "loading" scene is left out.
    RunFor(6.f);
    EXPECT_EQ(AdEvents(AdAction::Show, AdType::Banner, "Banner"), shows);
    platform::SceneManager::LoadScene("Other");
    // Brackets the delay after a scene load: nothing new at 4.5 seconds, exactly one more show by
    // 5.5.
    RunFor(4.5f);
    EXPECT_EQ(AdEvents(AdAction::Show, AdType::Banner, "Banner"), shows);
    RunFor(1.f);
    EXPECT_EQ(AdEvents(AdAction::Show, AdType::Banner, "Banner"), shows + 1);
    ASSERT_NE(network->visibleBanner(), nullptr);
    EXPECT_EQ(network->visibleBanner()->position(), platform::AdPosition::Bottom);
    ads->HideBanner();
    EXPECT_EQ(network->visibleBanner(), nullptr);
}

TEST_F(AdsFormatsTest, BannerLoadFailureKeepsTheViewAndReports) {
    Script(AdFormat::Banner).fill = platform::AdFill::NoFill;
    AdsContr* ads = ReadyController();
    EXPECT_TRUE(Logged(LogType::Error, "Banner view failed to load an ad with error : No fill."));
    EXPECT_EQ(AdEvents(AdAction::FailedShow, AdType::Banner, "Banner"), 1);
    // Ready here means that the view exists, not that an ad filled it. The request below therefore
    // starts no second load and the count stays at 1.
    EXPECT_TRUE(ads->BannerIsReady());
    ads->RequestAds();
    EXPECT_EQ(network->loadsStarted(AdFormat::Banner), 1);
}

TEST_F(AdsFormatsTest, DestroyedControllerLetsGoOfEveryNotification) {
    AdsContr* ads = ReadyController();
    // Both counts start at 1, so the zeros after the destruction prove that the controller
    // unsubscribed.
    EXPECT_EQ(network->appStateChanged.count(), 1u);
    EXPECT_EQ(platform::RemoteConfig::listenerCount(), 1);
    // Copied out of the controller, so the ad can still be asked for its state once the controller
    // is gone.
    const auto held = ads->interstitialAd;
    platform::DestroyImmediate(ads->gameObject());
    EXPECT_EQ(network->appStateChanged.count(), 0u);
    EXPECT_EQ(platform::RemoteConfig::listenerCount(), 0);
    EXPECT_TRUE(held->destroyed());
    EXPECT_EQ(AdsContr::INSTANCE.get(), nullptr);
    network->SetAppState(platform::AppState::Foreground);
    platform::RemoteConfig::Publish({{"INTER_ADS", "12"}});
    platform::RemoteConfig::WaitDelivered();
    RunFor(0.5f);  // nothing reaches the destroyed controller
    EXPECT_FALSE(Logged(LogType::Log, "App State changed to : Foreground"));
    // The value is static and outlives the controller; a listener left behind could have turned 30
    // into the published 12.
    EXPECT_EQ(AdsContr::INTER_ADS, 30.f);
}

TEST_F(AdsFormatsTest, AControllerWithoutADispatcherInTheSceneMakesOne) {
    // With false the fixture adds no dispatcher, so the valid instance below is the one the
    // controller made, with a warning.
    MakeController(false);
    EXPECT_TRUE(ThreadedCallbackManager::instance.Valid());
    EXPECT_TRUE(Logged(LogType::Warning, "no ThreadedCallbackManager in the scene"));
}

}  // namespace
}  // namespace game
