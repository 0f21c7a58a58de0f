/*
 * Tests that a rewarded ad grants its callback once per show, and only if the reward was earned.
 * The network reports the reward on its worker while the game is paused; the callback then runs on
 * the main thread in a frame after the ad has closed. Tests therefore show an ad, let it run,
 * close it and step at least one more frame before they count grants. The script for an ad is
 * fixed when it loads, so script changes are placed before the load they are meant for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads/support/AdsFixture.h"

namespace game {
namespace {

using platform::AdAction;
using platform::AdFormat;
using platform::AdType;
using platform::LogType;
using RT = AdsContr::RewardType;
using test::AdsTest;

class RewardedTest : public AdsTest {
protected:
    // Watches the shown rewarded ad for the given seconds, then closes it.
    void WatchAndClose(float seconds) {
        // The time decides whether the reward is earned: in these tests 6 seconds are enough and
        // 3.5 are not.
        RunFor(seconds);
        ASSERT_TRUE(network->RequestClose());
        RunUntilClosed();
    }
};

TEST_F(RewardedTest, RewardEarnedWhilePausedRunsOnceOnTheFirstFrameAfterTheClose) {
    AdsContr* ads = ReadyController();
    int granted = 0;
    int frameOfGrant = -1;
    ads->ShowRewardedAd(RT::GetItem, [&] {
        ++granted;
        frameOfGrant = platform::Time::frameCount();
    });
    RunFor(6.f);  // the reward is reported on the worker meanwhile
    EXPECT_TRUE(engine->applicationPaused());
    EXPECT_EQ(granted, 0);
    // Read while the ad is up. No frame is counted until the game runs again, so the first frame
    // after the close is frameBefore + 1.
    const int frameBefore = platform::Time::frameCount();
    ASSERT_TRUE(network->RequestClose());
    RunUntilClosed();
    EXPECT_EQ(granted, 0);
    Step();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(frameOfGrant, frameBefore + 1);
    // Gives a repeated grant time to show up.
    RunFor(6.f);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(Logged(LogType::Log, "Rewarded ad granted a reward: 10 coins"));
}

TEST_F(RewardedTest, EachShowGrantsItsOwnRewardExactlyOnce) {
    struct Case {
        platform::RewardTiming timing;
        bool duplicate;
        float watch;
        int rewards;
    };
    // The rows cover a reward reported twice before the close, once after it, twice after it, and
    // an ad closed too early at 3.5 seconds. A duplicate report must not raise the count above 1.
    const Case cases[] = {{platform::RewardTiming::BeforeClose, true, 6.f, 1},
                          {platform::RewardTiming::AfterClose, false, 6.f, 1},
                          {platform::RewardTiming::AfterClose, true, 6.f, 1},
                          {platform::RewardTiming::BeforeClose, false, 3.5f, 0}};
    for (const Case& c : cases) {
        Script(AdFormat::Rewarded).reward = c.timing;
        Script(AdFormat::Rewarded).duplicateReward = c.duplicate;
        AdsContr* ads = ReadyController();
        int granted = 0;
        ads->ShowRewardedAd(RT::GetMoney, [&] { ++granted; });
        WatchAndClose(c.watch);
        // A reward scripted for after the close arrives late, so the count is taken only after
        // some more seconds.
        RunFor(6.f);
        EXPECT_EQ(granted, c.rewards);
        platform::DestroyImmediate(ads->gameObject());
    }
}

TEST_F(RewardedTest, ALateReportOfTheFirstShowNeverGrantsTheSecondShowsReward) {
    Script(AdFormat::Rewarded).reward = platform::RewardTiming::Never;
    AdsContr* ads = ReadyController();
    std::vector<int> grants;
    ads->ShowRewardedAd(RT::GetMoney, [&] { grants.push_back(1); });
    WatchAndClose(3.5f);  // closed early: no reward
    // The first ad was loaded with Never. Changing the script now, before the reload, affects only
    // the second ad.
    Script(AdFormat::Rewarded).reward = platform::RewardTiming::BeforeClose;
    // The reload after a close is delayed by five seconds, which the limit of 10 has to cover.
    ASSERT_TRUE(RunUntil([&] { return ads->RewardedAdsIsReady(); }, 10.f));
    ads->ShowRewardedAd(RT::GetSpeed, [&] { grants.push_back(2); });
    WatchAndClose(6.f);
    Step();
    // Only the second callback may run; a 1 in the list would mean that the first one was still
    // waiting and got paid by the second show.
    EXPECT_EQ(grants, (std::vector<int>{2}));
    EXPECT_EQ(AdsContr::rewardType, RT::GetSpeed);
}

TEST_F(RewardedTest, EventsCarryThePlacementOfTheShownKind) {
    AdsContr* ads = ReadyController();
    ads->ShowRewardedAd(RT::GetSpeed, [] {});
    RunFor(0.5f);
    network->ClickFullScreen();
    WatchAndClose(5.f);
    Step();
    EXPECT_EQ(AdEvents(AdAction::Show, AdType::RewardedVideo, "GetSpeed"), 2);  // the show and the impression
    EXPECT_EQ(AdEvents(AdAction::Clicked, AdType::RewardedVideo, "GetSpeed"), 1);
    // A number that has no placement of its own, such as 13, must give an empty text and not fail.
    EXPECT_EQ(AdsContr::Placement(static_cast<RT>(13)), std::string(""));
    EXPECT_EQ(AdsContr::Placement(RT::Null), std::string(""));
    EXPECT_EQ(AdsContr::Placement(RT::AddPerson), std::string("AddPerson"));
}

TEST_F(RewardedTest, NotReadyDropsTheCallbackReportsAndRequests) {
    AdsContr* ads = MakeController();
    // Waits for the SDK alone and not for a loaded ad, so the show below falls into the gap in
    // which no rewarded ad is ready.
    ASSERT_TRUE(RunUntil([&] { return ads->MobileAdsIsInitialized; }, 2.f));
    int granted = 0;
    ads->ShowRewardedAd(RT::Revive, [&] { ++granted; });
    EXPECT_TRUE(Logged(LogType::Error, "Rewarded ad is not ready yet."));
    EXPECT_EQ(AdEvents(AdAction::FailedShow, AdType::RewardedVideo, "Revive"), 1);
    // Long enough for an ad to load meanwhile; the dropped callback must not be kept for it.
    RunFor(8.f);
    EXPECT_EQ(granted, 0);
}

TEST_F(RewardedTest, TheDelayedReloadKeepsAnAdThatIsShowable) {
    AdsContr* ads = ReadyController();
    ads->ShowRewardedAd(RT::GetItem, [] {});
    WatchAndClose(6.f);
    Step();
    // Within the five seconds a request loads a fresh ad at once...
    ads->RequestAds();
    ASSERT_TRUE(RunUntil([&] { return ads->RewardedAdsIsReady(); }, 2.f));
    // The serial tells one loaded ad from another, so an equal serial later proves that the ad was
    // not replaced.
    const auto fresh = ads->rewardedAd->serial();
    // ...and the delayed reload leaves it alone.
    RunFor(5.f);
    EXPECT_EQ(ads->rewardedAd->serial(), fresh);
    EXPECT_TRUE(ads->RewardedAdsIsReady());
}

TEST_F(RewardedTest, AFailedShowReloadsFiveSecondsLater) {
    Script(AdFormat::Rewarded).showFails = true;
    AdsContr* ads = ReadyController();
    // The ad already loaded keeps its failure, and only the reload gets a working script.
    Script(AdFormat::Rewarded).showFails = false;
    const int loads = network->loadsStarted(AdFormat::Rewarded);
    int granted = 0;
    ads->ShowRewardedAd(RT::GetItem, [&] { ++granted; });
    RunFor(0.5f);
    EXPECT_TRUE(Logged(LogType::Error, "Rewarded ad failed to open full screen content with error : Simulated show failure."));
    EXPECT_FALSE(ads->fullScreenUp());
    // This makes 4.5 seconds since the show, which is too early for the reload. The 1.5 seconds
    // further down bring it to 6, and exactly one load must have started.
    RunFor(4.f);
    EXPECT_EQ(network->loadsStarted(AdFormat::Rewarded), loads);
    RunFor(1.5f);
    EXPECT_EQ(network->loadsStarted(AdFormat::Rewarded), loads + 1);
    EXPECT_EQ(granted, 0);
}

// Stress for the thread checker: the network runs free on its worker while
// the main thread shows, reads and reloads.
TEST_F(RewardedTest, FreeRunningNetworkUnderManyShows) {
    auto free = std::make_shared<platform::AdNetwork>(platform::AdScript::TestAds(0.f), platform::AdNetwork::Mode::FreeRunning);
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        free->script()[f].latency = 0.f;
        free->script()[f].reward = platform::RewardTiming::AfterClose;
    }
    free->script()[AdFormat::Rewarded].autoCloseAfter = 5.f;
    free->script()[AdFormat::Rewarded].duplicateReward = true;
    // network is a reference to the rig's own pointer, so this replaces the rig's network too.
    // Both it and MobileAds are switched before the controller is made, so that everything uses
    // the same network.
    network = free;
    platform::MobileAds::Set(free);
    AdsContr* ads = MakeController();
    int granted = 0;
    int shows = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        // An ad may be ready while another is still on screen, so both are checked before a show
        // is counted.
        if (ads->RewardedAdsIsReady() && !ads->fullScreenUp()) {
            ads->ShowRewardedAd(RT::GetItem, [&] { ++granted; });
            ++shows;
        }
        if (frame % 7 == 0) ads->RequestAds();
        Step();
        // Now and then the worker catches up; in between both threads run at once.
        if (frame % 10 == 0) network->WaitIdle();
    }
    network->WaitIdle();
    // The ads close by themselves after 5 seconds, so 7 seconds let a last open one finish and
    // grant.
    RunFor(7.f);
    EXPECT_GT(shows, 5);
    // Every reward is reported twice here, so a missing check for duplicates would push the grants
    // above the shows.
    EXPECT_LE(granted, shows);
    EXPECT_GE(granted, shows - 1);  // the last one may still be on screen
}

}  // namespace
}  // namespace game
