/*
 * Follows the money value of a shown ad from the network's paid report through the controller and
 * Tavrix to the tracking bridge. Most tests script what an ad pays, show and close it, and compare
 * what the bridge received with what was logged. The bridge and the advertising id are set before
 * the controller is made, and the test with no bridge checks that the paid lines are logged all
 * the same.
 */
#include <gtest/gtest.h>

#include "ads/support/AdsFixture.h"

namespace game {
namespace {

using platform::AdFormat;
using platform::LogType;
using test::AdsTest;

class RevenueTest : public AdsTest {
protected:
    // The test keeps a share of the bridge, so it can read the reports and make the bridge fail
    // later.
    std::shared_ptr<platform::RevenueBridge> InstallBridge() {
        auto bridge = std::make_shared<platform::RevenueBridge>();
        platform::NativeBridge::SetRevenueBridge(bridge);
        return bridge;
    }
    // Shows an interstitial that pays the given value and closes it.
    void PaidShow(AdsContr* ads) {
        ads->ShowInterstitialAd();
        RunFor(4.f);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(network->RequestClose());
        RunUntilClosed();
        // Work queued for the main thread during the ad runs in the first frame after the close,
        // so the results are in place when this returns.
        Step();
    }
};

TEST_F(RevenueTest, PaidValuesReachTheBridgeClampedAndWithTheirCurrency) {
    struct Case {
        int64_t micros;
        std::string currency;
        int32_t reported;
        std::string code;
    };
    // 2147483647 is the largest int32_t; one more is reported as that same number. USD gets the
    // "Micro_" prefix, and the other currencies keep their plain code.
    const Case cases[] = {{1500, "USD", 1500, "Micro_USD"},
                          {1500, "EUR", 1500, "EUR"},
                          {2147483647LL, "USD", 2147483647, "Micro_USD"},
                          {2147483648LL, "USD", 2147483647, "Micro_USD"},  // clamped, never wrapped
                          {5'000'000'000LL, "JPY", 2147483647, "JPY"}};
    auto bridge = InstallBridge();
    platform::NativeBridge::SetAdvertisingId(std::string("sim-ad-id"));
    AdsContr* ads = ReadyController();
    for (const Case& c : cases) {
        Script(AdFormat::Interstitial).paidMicros = c.micros;
        Script(AdFormat::Interstitial).currency = c.currency;
        ASSERT_TRUE(RunUntil([&] { return ads->InterstitialAdIsReady(); }, 3.f));
        // The ad took the script when it loaded; load one with this case's values.
        ads->DestroyInterstitialAd();
        ads->LoadInterstitialAd();
        ASSERT_TRUE(RunUntil([&] { return ads->InterstitialAdIsReady(); }, 3.f));
        // Earlier shows have left reports behind, so only the growth by one and the last entry are
        // checked.
        const size_t before = bridge->reports().size();
        PaidShow(ads);
        auto reports = bridge->reports();
        ASSERT_EQ(reports.size(), before + 1) << c.micros;
        EXPECT_EQ(reports.back().micros, c.reported);
        EXPECT_EQ(reports.back().currency, c.code);
        EXPECT_EQ(reports.back().packageId, "com.Nomwick.Wendlecart");
        EXPECT_EQ(reports.back().advertisingId, "sim-ad-id");
        // The log keeps the full amount: 2147483648 is written out here although the bridge got
        // 2147483647.
        EXPECT_TRUE(Logged(LogType::Log, "Interstitial ad paid " + std::to_string(c.micros) + " " + c.currency + "."));
    }
    EXPECT_EQ(platform::NativeBridge::advertisingIdQueries(), 1);  // asked once
}

TEST_F(RevenueTest, NegativeValuesAreDroppedAndRefusalsLogged) {
    auto bridge = InstallBridge();
    // No controller exists in this test, so Tavrix has to be initialised directly.
    Tavrix::Init();
    Tavrix::TrackAdExposeRevenue("p", "id", -5, "USD");
    EXPECT_TRUE(bridge->reports().empty());
    EXPECT_TRUE(Logged(LogType::Warning, "Tavrix: negative revenue -5 dropped"));
    bridge->SetFailing(true);
    Tavrix::TrackAdExposeRevenue("p", "id", 10, "USD");
    EXPECT_TRUE(Logged(LogType::Warning, "Tavrix: the tracking bridge refused the revenue report"));
}

TEST_F(RevenueTest, WithoutABridgeNothingIsReportedButThePaidLinesStay) {
    AdsContr* ads = ReadyController();
    PaidShow(ads);
    EXPECT_TRUE(Logged(LogType::Log, "Interstitial ad paid 1500 USD."));
    EXPECT_TRUE(Logged(LogType::Error, "Tavrix.TrackAdExposeRevenue"));  // the banner's paid line
    // The advertising id is needed only for a report, so without a bridge nobody asks for it.
    EXPECT_EQ(platform::NativeBridge::advertisingIdQueries(), 0);
}

TEST_F(RevenueTest, AdvertisingIdFallbacks) {
    struct Case {
        std::optional<std::string> id;
        std::string expected;
    };
    const Case cases[] = {{std::nullopt, "DEFAULT"}, {std::string(""), "none"}, {std::string("abc"), "abc"}};
    for (const Case& c : cases) {
        platform::NativeBridge::SetAdvertisingId(c.id);
        AdsContr* ads = MakeController();
        EXPECT_EQ(ads->GetGAID(), c.expected);
        // Each case has its own controller, and the old one goes first so that its id cannot show
        // up in the next case.
        platform::DestroyImmediate(ads->gameObject());
    }
}

}  // namespace
}  // namespace game
