/*
 * Drives the simulated ad network through its overlay and its input filter, with no real window or
 * device. The fixture registers one network as the current one, and the tests move its clock by
 * hand. What the player would see is read back as draw commands, and what the game would receive
 * is read from the filter's output. Ads are loaded first, shown or placed next, and judged only
 * after the clock has moved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdsInputFilter.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Screen.h"
#include "platform/input/ManualInput.h"

namespace platform {
namespace {

// The window's view of the simulated network at the default 540 x 960 window.
class AdOverlayTest : public ::testing::Test {
protected:
    AdOverlayTest() {
        Screen::SetSize(540, 960);
        MobileAds::Set(network);
    }
    // Unregisters the network, so the next test does not start with this one's.
    ~AdOverlayTest() override { MobileAds::Set(nullptr); }

    void Advance(double seconds) {
        // Steps by 0.1 s instead of one jump. The small slack absorbs rounding: ten additions of
        // 0.1 fall just short of 1.0, so a plain comparison would run an eleventh step for
        // Advance(1.0).
        for (double t = 0; t < seconds - 1e-9; t += 0.1) network->Advance(0.1);
    }
    std::shared_ptr<FullScreenAd> Load(AdFormat format) {
        std::shared_ptr<FullScreenAd> got;
        // The callback writes into a local by reference, so the answer has to come during the one
        // second advanced below. A failed or late load leaves the result null.
        network->LoadFullScreen(format, "sim-test/unit", [&](std::shared_ptr<FullScreenAd> ad, const AdError*) { got = ad; });
        Advance(1.0);
        return got;
    }
    std::vector<std::string> Texts() const {
        std::vector<UiDrawCommand> list;
        AdOverlay::Append(list, screen, *network);
        std::vector<std::string> out;
        for (const auto& c : list) {
            if (c.kind == UiDrawKind::Text) out.push_back(c.text);
        }
        return out;
    }
    bool Shows(const std::string& text) const {
        auto t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    // Polls the filter once, as the input system does each frame.
    RawInput Poll() {
        RawInput out;
        filter.Poll(out);
        return out;
    }

    Vector2 screen{540.f, 960.f};
    std::shared_ptr<AdNetwork> network = std::make_shared<AdNetwork>();
    ManualInput hand;
    // Declared after hand because members are built in declaration order and the filter is
    // constructed from it.
    AdsInputFilter filter{hand};
};

TEST_F(AdOverlayTest, BannerIsAGreyStripAtItsEdge) {
    for (AdPosition position : {AdPosition::Bottom, AdPosition::Top}) {
        auto banner = network->CreateBanner("unit", AdSize::Banner(), position);
        banner->LoadAd();
        Advance(1.0);
        std::vector<UiDrawCommand> list;
        AdOverlay::Append(list, screen, *network);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].rect, AdOverlay::BannerRect(screen, position));
        EXPECT_FLOAT_EQ(list[0].rect.height, 85.f);  // 170 reference pixels at half size
        // y grows upwards here: the top strip starts at 960 - 85 = 875 and the bottom one at 0.
        EXPECT_FLOAT_EQ(list[0].rect.y, position == AdPosition::Top ? 875.f : 0.f);
        EXPECT_EQ(list[1].text, "Test banner");
        // Without this the Bottom banner would still be there in the Top pass, and the count of
        // two commands would not hold.
        banner->Destroy();
    }
}

TEST_F(AdOverlayTest, RewardedAdCountsDownTheRewardAndOffersCloseAfterThreeSeconds) {
    auto ad = Load(AdFormat::Rewarded);
    ad->Show([](Reward) {});
    Advance(0.1);
    EXPECT_TRUE(Shows("Test rewarded ad"));
    EXPECT_TRUE(Shows("sim-test/unit"));
    // Seconds left are shown rounded up: 0.1 s in, 4.9 s remain and read as 5; at 3.1 s, 1.9 s
    // remain and read as 2.
    EXPECT_TRUE(Shows("Reward in 5"));
    EXPECT_TRUE(Shows("3"));  // the close button's wait
    Advance(3.0);
    EXPECT_TRUE(Shows("Reward in 2"));
    EXPECT_TRUE(Shows("X"));
    Advance(2.0);
    EXPECT_TRUE(Shows("Reward earned"));
    std::vector<UiDrawCommand> list;
    AdOverlay::Append(list, screen, *network);
    EXPECT_EQ(list.front().rect, (Rect{0.f, 0.f, 540.f, 960.f}));  // opaque over the whole window
    EXPECT_FLOAT_EQ(list.front().color.a, 1.f);
}

TEST_F(AdOverlayTest, FullScreenAdTakesEveryTouchAndClosesOnlyWhenAllowed) {
    auto ad = Load(AdFormat::Interstitial);
    ad->Show();
    Advance(0.1);
    hand.MovePointer({270.f, 480.f});
    hand.PressButton();
    RawInput in = Poll();
    EXPECT_TRUE(in.events.empty());
    // The held state must be hidden as well as the events, or the game would still see a pressed
    // button.
    EXPECT_FALSE(in.buttons[0]);
    hand.ReleaseButton();
    hand.TapKey(KeyCode::Escape);
    EXPECT_TRUE(Poll().events.empty());
    Advance(0.2);
    EXPECT_TRUE(network->fullScreenShowing());  // too early: Escape did nothing
    // Brings the ad to about 3.3 s on screen, past the three-second wait for the close button.
    Advance(3.0);
    const Rect close = AdOverlay::CloseButtonRect(screen);
    hand.MovePointer({close.x + close.width * 0.5f, close.y + close.height * 0.5f});
    hand.Tap();
    // The returned input is not needed, but the call is: polling is how the filter gets to see the
    // tap.
    Poll();
    Advance(0.2);
    EXPECT_FALSE(network->fullScreenShowing());
}

TEST_F(AdOverlayTest, ATouchStartingOnTheBannerClicksItAndNeverReachesTheGame) {
    auto banner = network->CreateBanner("unit", AdSize::Banner(), AdPosition::Bottom);
    int clicks = 0;
    banner->OnAdClicked.Add([&] { ++clicks; });
    banner->LoadAd();
    Advance(1.0);
    // y = 40 lies inside the bottom strip, which covers 0 to 85.
    hand.TouchDown(3, {100.f, 40.f});
    RawInput in = Poll();
    EXPECT_TRUE(in.events.empty());
    EXPECT_TRUE(in.touches.empty());
    hand.TouchMove(3, {100.f, 400.f});  // dragged off the strip: still the banner's
    EXPECT_TRUE(Poll().touches.empty());
    hand.TouchUp(3);
    EXPECT_TRUE(Poll().events.empty());
    hand.TouchDown(4, {100.f, 400.f});  // above the strip: the game's
    EXPECT_EQ(Poll().events.size(), 1u);
    Advance(0.2);
    // One click in all: the drag added none, and neither did the second touch above the strip.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform
