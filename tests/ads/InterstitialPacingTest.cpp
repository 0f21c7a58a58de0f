/*
 * Covers the two ways an interstitial is paced: on request once loopTimer has passed the interval,
 * and by force at the end of a countdown that drives an on-screen widget. It also covers the
 * remote values that change these lengths while the game runs. Tests make a controller, then set
 * static values such as FORCE_ADS, because creating the controller overwrites them from the
 * settings asset. Results are read from the timers, the widget and the captured log lines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ads/support/AdsFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using platform::AdFormat;
using platform::LogType;
using test::AdsTest;

class PacingTest : public AdsTest {
protected:
    // The "CountDown" object with its widget: child 0 a fill image, child 1 of child 1 a text.
    void MakeCountDown() {
        // The order of the SetParent calls gives each child its index, so fill must be attached
        // before box.
        auto* holder = platform::GameObject::Create("CountDown");
        auto* widget = platform::GameObject::Create("widget");
        widget->transform().SetParent(&holder->transform());
        auto* fill = platform::GameObject::Create("fill");
        fill->transform().SetParent(&widget->transform());
        image = fill->AddComponent<platform::Image>();
        auto* box = platform::GameObject::Create("box");
        box->transform().SetParent(&widget->transform());
        // Only fills index 0 of the box, so that the label becomes child 1.
        platform::GameObject::Create("icon")->transform().SetParent(&box->transform());
        auto* label = platform::GameObject::Create("label");
        label->transform().SetParent(&box->transform());
        text = label->AddComponent<platform::Text>();
        // The local variable hides the member of the same name, hence the explicit this.
        this->widget = widget;
    }
    void Publish(std::map<std::string, std::string> values) {
        // Waits until the values are delivered and then runs a frame, so that the static values
        // can be checked as soon as Publish returns.
        platform::RemoteConfig::Publish(std::move(values));
        platform::RemoteConfig::WaitDelivered();
        Step();
    }
    // These three stay null until MakeCountDown has run, so only tests that call it may use them.
    platform::Image* image = nullptr;
    platform::Text* text = nullptr;
    platform::GameObject* widget = nullptr;
};

TEST_F(PacingTest, PacedInterstitialOnlyAfterTheWholeInterval) {
    AdsContr* ads = MakeController();
    ads->ShowNormalInterstitial();  // before the SDK is up: both values 0, nothing
    EXPECT_FALSE(Logged(LogType::Log, "Showing interstitial ad."));
    ASSERT_TRUE(RunUntil([&] { return ads->InterstitialAdIsReady(); }, 3.f));
    EXPECT_EQ(CountLines("StartLoopInterstitial"), 2);  // the ready step and the first frame after
    // The timer is set to exactly the 30 second interval. Being equal is not enough for a show;
    // the single frame below takes it just past 30, and the same call then succeeds.
    ads->loopTimer = 30.f;
    ads->ShowNormalInterstitial();
    EXPECT_FALSE(Logged(LogType::Log, "Showing interstitial ad."));
    Step();
    ads->ShowNormalInterstitial();
    EXPECT_TRUE(Logged(LogType::Log, "Showing interstitial ad."));
    EXPECT_EQ(ads->loopTimer, 0.f);
}

TEST_F(PacingTest, ForcedCountdownShowsTheWidgetAndTheAd) {
    MakeCountDown();
    AdsContr* ads = ReadyController();
    AdsContr::FORCE_ADS = 10.f;  // after the controller took the asset's value
    AdsContr::ActiveParkTimer();
    // 4 of 10 seconds leave 6, which is still outside the last five, so the widget stays hidden.
    RunFor(4.f);
    EXPECT_FALSE(widget->activeSelf());
    RunFor(2.5f);  // within the last five seconds
    EXPECT_TRUE(widget->activeSelf());
    EXPECT_EQ(text->text, "4");
    // After 6.5 of 10 seconds 3.5 are left, so the text reads 4 and the fill is 1 - 3.5 / 5 = 0.3.
    // The tolerance of 0.05 allows for a quarter of a second of frame steps.
    EXPECT_NEAR(image->fillAmount(), 1.f - 3.5f / 5.f, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return Logged(LogType::Log, "ShowForceInterstitial"); }, 5.f));
    EXPECT_FALSE(widget->activeSelf());
    EXPECT_TRUE(network->fullScreenShowing());
    EXPECT_EQ(ads->loopTimer, 0.f);
    ads->ShowNormalInterstitial();  // a forced show resets the paced timer
    // The one line is from the forced show, which logs the same text. The paced request adds none,
    // because its timer is back at 0.
    EXPECT_EQ(CountLines("Showing interstitial ad."), 1);
}

TEST_F(PacingTest, ClearedParkFlagHoldsTheCountAtZero) {
    MakeCountDown();
    ReadyController();
    AdsContr::FORCE_ADS = 10.f;
    AdsContr::ExitParkInterAds();
    // Longer than the 10 second countdown, so a count that was still running would have ended in a
    // show.
    RunFor(15.f);
    EXPECT_FALSE(widget->activeSelf());
    EXPECT_FALSE(Logged(LogType::Log, "ShowForceInterstitial"));
}

TEST_F(PacingTest, LoweredLengthEndsTheRunAndTheNextOneStillComes) {
    AdsContr* ads = ReadyController();
    AdsContr::FORCE_ADS = 20.f;
    AdsContr::ActiveParkTimer();
    RunFor(8.f);
    // About 8 seconds are already counted when the length drops to 5, so the run can no longer
    // reach its end in the normal way.
    AdsContr::FORCE_ADS = 5.f;  // below the running count: that run ends without a show
    RunFor(0.1f);
    EXPECT_FALSE(Logged(LogType::Log, "ShowForceInterstitial"));
    // The next run counts from 0 to the new length of 5, which fits into the 6 second limit and
    // gives the second "Force Start" line.
    ASSERT_TRUE(RunUntil([&] { return Logged(LogType::Log, "ShowForceInterstitial"); }, 6.f));
    EXPECT_GE(CountLines("Force Start"), 2);
    (void)ads;
}

TEST_F(PacingTest, MissingCountDownIsLoggedOnceAndSkipped) {
    ReadyController();
    AdsContr::FORCE_ADS = 6.f;
    AdsContr::ActiveParkTimer();
    ASSERT_TRUE(RunUntil([&] { return Logged(LogType::Log, "ShowForceInterstitial"); }, 8.f));
    int missing = 0;
    // Each match adds 1. With a length of 6 the widget is wanted over many frames, but the line
    // may appear only once and the show must still come.
    for (const auto& l : lines) missing += l.text.find("no \"CountDown\" widget") != std::string::npos;
    EXPECT_EQ(missing, 1);
}

TEST_F(PacingTest, RemoteValuesAreParsedWithoutTheLocaleAndChecked) {
    struct Case {
        std::map<std::string, std::string> remote;
        float inter, afk, force;
        int level;
    };
    // The rows build on each other, because a refused or missing key keeps the value in force. The
    // 90 from the first row thus lasts to the end, and the 40 from the second row stays until the
    // last row sets 35 before its level is refused.
    const Case cases[] = {
        {{{"INTER_ADS", "45.5"}, {"START_ADS_LV", "4"}, {"AFK_ADS", "20"}, {"FORCE_ADS", "90"}}, 45.5f, 20.f, 90.f, 4},
        // A fraction in a whole-number key stops the update there.
        {{{"INTER_ADS", "40"}, {"START_ADS_LV", "5"}, {"AFK_ADS", "25"}, {"FORCE_ADS", "45.5"}}, 40.f, 25.f, 90.f, 5},
        // Not finite, out of range or in a comma locale's form: refused from that key on.
        {{{"INTER_ADS", "nan"}}, 40.f, 25.f, 90.f, 5},
        {{{"INTER_ADS", "inf"}}, 40.f, 25.f, 90.f, 5},
        {{{"INTER_ADS", "-3"}}, 40.f, 25.f, 90.f, 5},
        {{{"INTER_ADS", "30,5"}}, 40.f, 25.f, 90.f, 5},
        {{{"INTER_ADS", "35"}, {"START_ADS_LV", "1e9"}}, 35.f, 25.f, 90.f, 5},
    };
    MakeController();
    Step();
    for (const Case& c : cases) {
        Publish(c.remote);
        // Exact comparison is fine here, since every value in the table can be held exactly by a
        // float.
        EXPECT_EQ(AdsContr::INTER_ADS, c.inter);
        EXPECT_EQ(AdsContr::START_ADS_LV, c.level);
        EXPECT_EQ(AdsContr::AFK_ADS, c.afk);
        EXPECT_EQ(AdsContr::FORCE_ADS, c.force);
    }
    EXPECT_TRUE(Logged(LogType::Log, "45.5_4"));
    EXPECT_TRUE(Logged(LogType::Log, "20_90"));
    EXPECT_TRUE(Logged(LogType::Warning, "remote value INTER_ADS = \"nan\" refused"));
}

TEST_F(PacingTest, MissingRemoteKeysKeepTheTruncatedCurrentValues) {
    // MakeController would register its own asset with the default interval, so this test builds
    // the dispatcher and the controller by hand.
    auto s = std::make_shared<Zorb::AdsInfoSetting>();
    s->interstitialAdsCd = 30.5f;
    platform::Resources::Register(Zorb::AdsInfoSetting::kResourcePath, s);
    platform::GameObject::Create("d")->AddComponent<ThreadedCallbackManager>();
    platform::GameObject::Create("ads")->AddComponent<AdsContr>();
    EXPECT_EQ(AdsContr::INTER_ADS, 30.5f);
    Publish({});
    // A missing key falls back to the current value as a whole number: 30.5 becomes 30, while the
    // 60 of FORCE_ADS is whole already and stays the same.
    EXPECT_EQ(AdsContr::INTER_ADS, 30.f);
    EXPECT_EQ(AdsContr::FORCE_ADS, 60.f);
}

TEST_F(PacingTest, TheLoopTimerRestartsOnlyWhenTheIntervalChanges) {
    AdsContr* ads = ReadyController();
    RunFor(2.f);
    Publish({{"INTER_ADS", "30"}});  // the value in force: no restart
    EXPECT_GT(ads->loopTimer, 1.5f);
    Publish({{"INTER_ADS", "31"}});
    EXPECT_LT(ads->loopTimer, 0.1f);
    // Counted after the restart, so the second that follows shows that one change does not keep
    // starting new loops.
    const int starts = CountLines("StartLoopInterstitial");
    RunFor(1.f);
    EXPECT_EQ(CountLines("StartLoopInterstitial"), starts);
}

}  // namespace
}  // namespace game
