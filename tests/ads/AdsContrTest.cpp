/*
 * Checks how an AdsContr claims the static INSTANCE when it is activated, fills its ids and
 * intervals from the registered settings asset, and lets go when its engine ends. Most tests build
 * controllers through Make, and RegisterSetting must run before it for the asset to be found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdsContr.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"

namespace game {
namespace {

using test::GameTest;

class AdsContrTest : public GameTest {
protected:
    AdsContrTest() {
        // The setting is remembered outside any controller, so it is forgotten before and after
        // each test to keep one test's asset out of the next.
        ZorbAdsBase::ForgetSetting();
        platform::SceneManager::RegisterScene("Other", [] {});
    }
    ~AdsContrTest() override { ZorbAdsBase::ForgetSetting(); }

    static void RegisterSetting() {
        auto s = std::make_shared<Zorb::AdsInfoSetting>();
        s->bannerId = "banner-unit";
        s->interstitialId = "inter-unit";
        s->rewardId = "reward-unit";
        s->appOpenId = "";
        s->interstitialAdsCd = 45.f;
        s->forceAdsCd = 90.f;
        platform::Resources::Register(Zorb::AdsInfoSetting::kResourcePath, s);
    }
    // Ids are set before creation, as the scene does.
    static AdsContr* Make(const char* name, const char* ownBanner = "") {
        auto* go = platform::GameObject::Create(name);
        // Inactive while the component is added, so its start-up code waits for SetActive(true)
        // and finds the banner id already set.
        go->SetActive(false);
        auto* ads = go->AddComponent<AdsContr>();
        ads->_adBannerId = ownBanner;
        go->SetActive(true);
        return ads;
    }
};

TEST_F(AdsContrTest, FirstControllerBecomesTheInstanceAndTakesTheAsset) {
    RegisterSetting();
    AdsContr* ads = Make("ads", "own-banner");
    EXPECT_EQ(AdsContr::INSTANCE.get(), ads);
    EXPECT_EQ(ads->_adBannerId, "own-banner");  // its own id wins
    EXPECT_EQ(ads->_adInterstitialId, "inter-unit");
    EXPECT_EQ(ads->_adRewardedId, "reward-unit");
    EXPECT_EQ(ads->_adAppOpenId, "");  // empty on both sides stays empty
    EXPECT_EQ(AdsContr::INTER_ADS, 45.f);
    EXPECT_EQ(AdsContr::FORCE_ADS, 90.f);

    platform::SceneManager::LoadScene("Other");
    Step();
    EXPECT_EQ(AdsContr::INSTANCE.get(), ads);  // kept across scene loads
}

TEST_F(AdsContrTest, SecondControllerGivesWay) {
    RegisterSetting();
    AdsContr* first = Make("first");
    AdsContr* second = Make("second");
    // The loser is switched off during its own activation, before any frame has run.
    EXPECT_FALSE(second->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(AdsContr::INSTANCE.get(), first);
    // Passing true counts inactive objects as well, so a size of 1 means the second controller is
    // gone and not just hidden.
    EXPECT_EQ(engine->FindObjectsOfType<AdsContr>(true).size(), 1u);
}

TEST_F(AdsContrTest, WithoutTheAssetItIsLoggedAndNothingIsRead) {
    AdsContr* ads = Make("ads", "own-banner");
    EXPECT_EQ(AdsContr::INSTANCE.get(), ads);
    EXPECT_EQ(ads->adsSetting, nullptr);
    EXPECT_EQ(ads->_adBannerId, "own-banner");
    EXPECT_TRUE(Logged(platform::LogType::Warning, "AdsContr: no ads settings asset"));
    ads->RequestAds();  // before the SDK is up: nothing
    // Nothing to compare here: without an asset or a running SDK the call just has to return.
    ads->LoadNext();
}

TEST_F(AdsContrTest, InstanceReadsNoneOnceItsEngineIsGone) {
    Make("ads");
    // Ends the engine while the static INSTANCE still refers to its controller; the handle must
    // then read as none instead of dangling.
    engine.reset();
    EXPECT_FALSE(AdsContr::INSTANCE);
    engine = std::make_unique<platform::Engine>();
    AdsContr* fresh = Make("ads");
    // The new controller finds the place free and takes it, where a stale instance would have made
    // it give way.
    EXPECT_EQ(AdsContr::INSTANCE.get(), fresh);
}

}  // namespace
}  // namespace game
