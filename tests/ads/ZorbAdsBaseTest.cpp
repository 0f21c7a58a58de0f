/*
 * Checks how the shared ads settings are found, cached and reported when they cannot be loaded.
 * The cache outlives a single test, so the fixture clears it before and after each one. Tests put
 * an asset, a wrong kind of asset or nothing under the resource path and then call Setting more
 * than once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/ZorbAdsBase.h"
#include "foundation/support/GameTestFixture.h"

namespace game {
namespace {

using test::GameTest;

class ZorbAdsBaseTest : public GameTest {
protected:
    ZorbAdsBaseTest() { ZorbAdsBase::ForgetSetting(); }
    ~ZorbAdsBaseTest() override { ZorbAdsBase::ForgetSetting(); }

    static std::shared_ptr<Zorb::AdsInfoSetting> Register() {
        auto setting = std::make_shared<Zorb::AdsInfoSetting>();
        platform::Resources::Register(Zorb::AdsInfoSetting::kResourcePath, setting);
        return setting;
    }
};

TEST_F(ZorbAdsBaseTest, NewAssetHoldsTheDefaults) {
    Zorb::AdsInfoSetting fresh;
    EXPECT_TRUE(fresh.bannerId.empty() && fresh.interstitialId.empty() && fresh.rewardId.empty() &&
                fresh.appOpenId.empty());
    // The pacing tests rely on the 30 and 60 seconds, since their fixture leaves both fields at
    // the default.
    EXPECT_EQ(fresh.interstitialAdsCd, 30.f);
    EXPECT_EQ(fresh.forceAdsCd, 60.f);
    EXPECT_FALSE(fresh.needAppOpenAdsProtection);
    EXPECT_EQ(fresh.appOpenAdsProtectionCd, 5.f);
    EXPECT_FALSE(fresh.topBanner);
}

TEST_F(ZorbAdsBaseTest, LoadedOnceAndKept) {
    auto first = Register();
    EXPECT_EQ(ZorbAdsBase::Setting(), first);
    Register();  // another asset under the path later: the cached one stays
    EXPECT_EQ(ZorbAdsBase::Setting(), first);
}

TEST_F(ZorbAdsBaseTest, MissingAssetIsNoneSilentlyAndTriedAgain) {
    EXPECT_EQ(ZorbAdsBase::Setting(), nullptr);
    // Only a found asset is cached. A miss is looked up again on each call, which is why the late
    // asset below is picked up.
    EXPECT_EQ(ZorbAdsBase::Setting(), nullptr);
    EXPECT_TRUE(lines.empty());
    auto late = Register();
    EXPECT_EQ(ZorbAdsBase::Setting(), late);
}

TEST_F(ZorbAdsBaseTest, AssetOfAnotherKindIsALoadError) {
    platform::Resources::RegisterPrefab(Zorb::AdsInfoSetting::kResourcePath, [](platform::GameObject&) {});
    EXPECT_EQ(ZorbAdsBase::Setting(), nullptr);
    EXPECT_EQ(ZorbAdsBase::Setting(), nullptr);
    ASSERT_EQ(lines.size(), 2u);  // once per failing access
    EXPECT_EQ(lines[0].type, platform::LogType::Log);
    // rfind with position 0 tests the start of the text only, so the rest of the message may vary.
    EXPECT_EQ(lines[0].text.rfind("Error Zorb Settingthe asset at Zorb/AdsSetting", 0), 0u);
}

}  // namespace
}  // namespace game
