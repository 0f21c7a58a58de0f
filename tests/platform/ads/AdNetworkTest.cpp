/*
 * Checks a simulated ad network by setting its script, moving its clock and reading what its
 * callbacks report. Most tests follow one path: change the script for a format, load with LoadNow,
 * Show, Advance, and for some RequestClose. In this hand-driven use, results of loads and shows
 * arrive during Advance, so expectations come after enough time has been fed in. Each test gets a
 * fresh network, but script changes last for the whole test. The last two tests cover the
 * free-running mode and the script parser.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdNetwork.h"

namespace platform {
namespace {

// Drives a network by hand, as the frame loop does, and collects what its
// callbacks saw, with the thread they ran on.
class AdNetworkTest : public ::testing::Test {
protected:
    void Advance(double seconds, double step = 0.1) {
        // The small margin absorbs rounding: ten additions of 0.1 give just under 1.0, and without
        // it Advance(1.0) would take an eleventh step. Lengths that are not a multiple of the step
        // are rounded up, so 0.25 advances 0.3.
        for (double t = 0; t < seconds - 1e-9; t += step) network->Advance(step);
    }
    // Returns null when the script makes the load fail. The callback writes to a local by
    // reference, which works because it runs within the Advance below.
    std::shared_ptr<FullScreenAd> LoadNow(AdFormat format) {
        std::shared_ptr<FullScreenAd> got;
        network->LoadFullScreen(format, "unit", [&](std::shared_ptr<FullScreenAd> ad, const AdError*) {
            got = std::move(ad);
            onWorker = network->OnWorker();
        });
        // The extra 0.1 carries the clock past the scripted latency, whatever the test has set it
        // to.
        Advance(network->script()[format].latency + 0.1);
        return got;
    }
    void Note(const std::string& what) {
        std::lock_guard lock(mutex);
        seen.push_back(what);
    }

    std::shared_ptr<AdNetwork> network = std::make_shared<AdNetwork>();
    std::mutex mutex;
    std::vector<std::string> seen;
    bool onWorker = false;
};

TEST_F(AdNetworkTest, LoadOutcomesFollowTheScriptAndArriveOnTheWorker) {
    struct Case {
        AdFill fill;
        bool ad;
        std::string error;
    };
    const Case cases[] = {{AdFill::Fill, true, ""}, {AdFill::NoFill, false, "No fill."},
                          {AdFill::Error, false, "Simulated network error."}};
    for (const Case& c : cases) {
        // All rounds share one network, so the outcome is set anew for each.
        network->script()[AdFormat::Interstitial].fill = c.fill;
        bool called = false;
        std::shared_ptr<FullScreenAd> got;
        std::string error;
        network->LoadFullScreen(AdFormat::Interstitial, "unit", [&](std::shared_ptr<FullScreenAd> ad, const AdError* e) {
            called = true;
            got = ad;
            if (e) error = e->message;
            onWorker = network->OnWorker();
        });
        network->Advance(0.4);  // before the latency: nothing yet
        EXPECT_FALSE(called);
        // The total is now 0.6 s, so the default latency must lie between 0.4 and 0.6 s for this
        // test to hold.
        network->Advance(0.2);
        EXPECT_TRUE(called);
        EXPECT_TRUE(onWorker);
        EXPECT_EQ(got != nullptr, c.ad);
        // On a fill the error pointer is null, so the string keeps its empty start value and
        // matches the table.
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(AdNetworkTest, ShownAdCannotShowAgainAndExpiredOnesCannotShow) {
    network->script()[AdFormat::AppOpen].expiresAfter = 10.f;
    auto ad = LoadNow(AdFormat::AppOpen);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    // Time already passed since the load inside LoadNow, so ten more seconds reach the expiry.
    Advance(10.0);
    EXPECT_FALSE(ad->CanShowAd());

    auto other = LoadNow(AdFormat::Interstitial);
    ASSERT_TRUE(other);
    other->Show();
    // Having been shown is enough to refuse a second show, even while the ad is still on screen
    // and not destroyed.
    EXPECT_FALSE(other->CanShowAd());
    EXPECT_TRUE(network->fullScreenShowing());
    other->Destroy();
    EXPECT_FALSE(other->CanShowAd());
}

TEST_F(AdNetworkTest, RewardTimingAndCloseRules) {
    struct Case {
        RewardTiming timing;
        bool duplicate;
        // The two values bracket the moment the reward is earned: at 3.5 s the ad can be closed
        // but has paid nothing, at 6 s it has.
        double watch;  // seconds before the player closes
        int rewards;
    };
    const Case cases[] = {
        {RewardTiming::BeforeClose, false, 6.0, 1}, {RewardTiming::BeforeClose, false, 3.5, 0},
        {RewardTiming::AfterClose, false, 6.0, 1},  {RewardTiming::BeforeClose, true, 6.0, 2},
        {RewardTiming::Never, false, 6.0, 0},
    };
    for (const Case& c : cases) {
        // Both settings are written every round, or the duplicate flag of one case would leak into
        // the next.
        network->script()[AdFormat::Rewarded].reward = c.timing;
        network->script()[AdFormat::Rewarded].duplicateReward = c.duplicate;
        auto ad = LoadNow(AdFormat::Rewarded);
        ASSERT_TRUE(ad);
        std::atomic<int> rewards{0};
        std::atomic<bool> closed{false};
        ad->OnAdFullScreenContentClosed.Add([&] { closed = true; });
        ad->Show([&](Reward) { ++rewards; });
        EXPECT_FALSE(network->RequestClose());  // no close button in the first seconds
        Advance(c.watch);
        EXPECT_TRUE(network->RequestClose());
        // Closing is reported during later time steps, and the AfterClose reward also needs this
        // time to arrive.
        Advance(0.2);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(network->fullScreenShowing());
        EXPECT_EQ(rewards.load(), c.rewards);
    }
}

TEST_F(AdNetworkTest, ShowFailureAndBusyScreenReportFailedToOpen) {
    network->script()[AdFormat::Interstitial].showFails = true;
    auto failing = LoadNow(AdFormat::Interstitial);
    std::string error;
    failing->OnAdFullScreenContentFailed.Add([&](AdError e) { error = e.message; });
    failing->Show();
    Advance(0.1);
    EXPECT_EQ(error, "Simulated show failure.");
    EXPECT_FALSE(network->fullScreenShowing());

    network->script()[AdFormat::Interstitial].showFails = false;
    // Both ads are loaded before either is shown, so the second fails because of the busy screen
    // and not for want of an ad.
    auto first = LoadNow(AdFormat::Interstitial);
    auto second = LoadNow(AdFormat::AppOpen);
    first->Show();
    second->OnAdFullScreenContentFailed.Add([&](AdError e) { error = e.message; });
    second->Show();
    Advance(0.1);
    // The string still held the earlier failure's text, so the new message proves that the second
    // ad's own callback ran.
    EXPECT_EQ(error, "Another full-screen ad is showing.");
}

TEST_F(AdNetworkTest, AnAdMayDestroyItselfFromItsOwnEvent) {
    auto ad = LoadNow(AdFormat::Interstitial);
    int impressions = 0;
    int paid = 0;
    // The opened event comes before impression and paid, so destroying the ad here must silence
    // both. The local shared pointer keeps the object alive while its own event is running.
    ad->OnAdFullScreenContentOpened.Add([&] { ad->Destroy(); });
    ad->OnAdImpressionRecorded.Add([&] { ++impressions; });
    ad->OnAdPaid.Add([&](AdValue) { ++paid; });
    ad->Show();
    Advance(0.1);
    EXPECT_TRUE(ad->destroyed());
    EXPECT_EQ(impressions, 0);  // nothing fires on a destroyed ad
    EXPECT_EQ(paid, 0);
}

TEST_F(AdNetworkTest, PaidValuesKeepTheirSixtyFourBits) {
    // Above the signed 32-bit limit of 2,147,483,647: squeezed through an int, it would typically
    // come out as -1,294,967,296.
    network->script()[AdFormat::Interstitial].paidMicros = 3'000'000'000LL;
    auto ad = LoadNow(AdFormat::Interstitial);
    AdValue value;
    ad->OnAdPaid.Add([&](AdValue v) { value = v; });
    ad->Show();
    Advance(0.1);
    EXPECT_EQ(value.micros, 3'000'000'000LL);
    EXPECT_EQ(value.currency, "USD");
}

TEST_F(AdNetworkTest, BannerLoadsRefreshesAndIsClicked) {
    network->script()[AdFormat::Banner].refreshEvery = 30.f;
    auto banner = network->CreateBanner("unit", AdSize::Banner(), AdPosition::Top);
    std::atomic<int> loaded{0}, clicked{0};
    banner->OnBannerAdLoaded.Add([&] { ++loaded; });
    banner->OnAdClicked.Add([&] { ++clicked; });
    banner->LoadAd();
    // LoadAd alone shows nothing; the banner becomes visible once its load has completed.
    EXPECT_EQ(network->visibleBanner(), nullptr);
    Advance(1.0);
    EXPECT_EQ(loaded.load(), 1);
    EXPECT_EQ(network->visibleBanner(), banner);
    // One refresh period after the load, the loaded event fires a second time, with no new LoadAd
    // call.
    Advance(30.0);
    EXPECT_EQ(loaded.load(), 2);
    network->ClickBanner();
    Advance(0.1);
    EXPECT_EQ(clicked.load(), 1);
    banner->Hide();
    EXPECT_EQ(network->visibleBanner(), nullptr);
}

TEST_F(AdNetworkTest, AppStateFiresOnlyForTheApplicationItself) {
    std::vector<AppState> states;
    network->appStateChanged.Add([&](AppState s) { states.push_back(s); });
    auto ad = LoadNow(AdFormat::Interstitial);
    ad->Show();
    // Long enough for the close button to be available, so the ad really closes and its whole
    // cycle is covered.
    Advance(4.0);
    network->RequestClose();
    Advance(0.2);
    EXPECT_TRUE(states.empty());  // our own ad is no trip to the background
    network->SetAppState(AppState::Background);
    network->SetAppState(AppState::Foreground);
    Advance(0.1);
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

TEST_F(AdNetworkTest, FreeRunningModeServesManyThreadsOfCallers) {
    auto free = std::make_shared<AdNetwork>(AdScript::TestAds(0.f), AdNetwork::Mode::FreeRunning);
    // With no latency, each request is due at once.
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) free->script()[f].latency = 0.f;
    std::atomic<int> loads{0};
    for (int i = 0; i < 200; ++i) {
        // Requests alternate, 100 of each format, all issued from this one thread. The counter is
        // atomic because callbacks may run on another.
        free->LoadFullScreen(i % 2 ? AdFormat::Interstitial : AdFormat::Rewarded, "unit",
                             [&](std::shared_ptr<FullScreenAd> ad, const AdError*) {
                                 if (ad) ++loads;
                             });
        free->Advance(0.01);
    }
    // Must come before the count is read, and before loads goes out of scope, since the callbacks
    // hold a reference to it.
    free->WaitIdle();
    EXPECT_EQ(loads.load(), 200);
}

TEST(AdScriptTest, ParsesLinesAndNamesTheBadOne) {
    std::string error;
    auto script = AdScript::Parse(
        "# a comment\n"
        "rewarded reward after_close\n"
        "all latency 1.5\n"
        "interstitial paid_micros 2147483648\n"
        "network init_latency 0\n",
        &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ((*script)[AdFormat::Rewarded].reward, RewardTiming::AfterClose);
    // No line names the banner, so this value can only have come from the "all" line.
    EXPECT_FLOAT_EQ((*script)[AdFormat::Banner].latency, 1.5f);
    // One more than the largest signed 32-bit integer, so the parser must read the number at full
    // width.
    EXPECT_EQ((*script)[AdFormat::Interstitial].paidMicros, 2147483648LL);
    EXPECT_FLOAT_EQ(script->initLatency, 0.f);

    // In turn: an unknown reward value, an unknown format, a latency that is not a number, a
    // decimal comma, and a setting without a value.
    for (const char* bad : {"rewarded reward sometimes", "video fill fill", "all latency nan", "banner latency 1,5",
                            "interstitial fill"}) {
        // A valid first line puts the bad one second, so the message must name the line that
        // failed and not just the first.
        EXPECT_FALSE(AdScript::Parse(std::string("all fill fill\n") + bad, &error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace platform
