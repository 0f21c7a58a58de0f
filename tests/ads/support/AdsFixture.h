#pragma once
// A game test with a scripted ads network in lockstep with the frames, the
// frame-driven ads system, a dispatcher and the process-wide ads state reset.
#include <memory>

#include "ads/AdsContr.h"
#include "ads/Tavrix.h"
#include "ads/ThreadedCallbackManager.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdsSystem.h"
#include "platform/ads/MobileAds.h"
#include "platform/analytics/RemoteConfig.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/core/GameObject.h"

namespace game::test {

// The ads side of a test: fresh process-wide ads state, a scripted network
// in lockstep with the frames and the frame-driven ads system.
class AdsRig {
public:
    explicit AdsRig(platform::Engine& engine) {
        AdsContr::ResetStatics();
        ThreadedCallbackManager::ClearForTests();
        ZorbAdsBase::ForgetSetting();
        platform::RemoteConfig::ResetForTests();
        platform::NativeBridge::ResetForTests();
        Tavrix::ResetForTests();
        network = std::make_shared<platform::AdNetwork>(platform::AdScript::TestAds(-1.f));
        platform::MobileAds::Set(network);
        system = std::make_unique<platform::AdsSystem>(engine);
    }
    ~AdsRig() {
        system.reset();
        platform::MobileAds::Set(nullptr);
        ThreadedCallbackManager::ClearForTests();
        platform::RemoteConfig::ResetForTests();
        ZorbAdsBase::ForgetSetting();
        AdsContr::ResetStatics();
    }

    // Settings, a dispatcher and a controller, as the start-up scene has them.
    AdsContr* MakeController(bool withDispatcher = true) {
        auto s = std::make_shared<Zorb::AdsInfoSetting>();
        s->bannerId = "sim-banner";
        s->interstitialId = "sim-interstitial";
        s->rewardId = "sim-rewarded";
        s->appOpenId = "sim-app-open";
        platform::Resources::Register(Zorb::AdsInfoSetting::kResourcePath, s);
        if (withDispatcher) {
            platform::GameObject::Create("ThreadedCallbackManager")->AddComponent<ThreadedCallbackManager>();
        }
        return platform::GameObject::Create("AdsContr")->AddComponent<AdsContr>();
    }

    std::shared_ptr<platform::AdNetwork> network;
    std::unique_ptr<platform::AdsSystem> system;
};

class AdsTest : public GameTest {
protected:
    ~AdsTest() override {
        rig.system.reset();
        engine.reset();
    }

    platform::FormatScript& Script(platform::AdFormat f) { return network->script()[f]; }
    AdsContr* MakeController(bool withDispatcher = true) { return rig.MakeController(withDispatcher); }
    // Until the SDK is up and every format has loaded once.
    AdsContr* ReadyController() {
        AdsContr* ads = MakeController();
        EXPECT_TRUE(RunUntil([&] {
            return ads->RewardedAdsIsReady() && ads->InterstitialAdIsReady() && ads->AppOpenAdIsReady();
        }, 5.f));
        return ads;
    }
    // Frames until the network has no full-screen ad up and the game runs again.
    void RunUntilClosed() {
        EXPECT_TRUE(RunUntil([&] { return !network->fullScreenShowing() && !engine->applicationPaused(); }, 60.f));
    }
    int AdEvents(platform::AdAction action, platform::AdType type, const std::string& placement) const {
        int n = 0;
        for (const auto& r : platform::Analytics::Recording().RecordsOf(platform::AnalyticsCall::AdEvent)) {
            if (r.adAction == action && r.adType == type && r.placement == placement) ++n;
        }
        return n;
    }

    AdsRig rig{*engine};
    std::shared_ptr<platform::AdNetwork>& network = rig.network;
};

}  // namespace game::test
