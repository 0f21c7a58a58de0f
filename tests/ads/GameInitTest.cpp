/*
 * Exercises the start-up component that loads the next scene and holds back the switch to it until
 * a protection time has passed. The fixture registers the scenes by name, and a test then
 * registers the settings asset or leaves it out, loads a start scene and steps frames until
 * "Second" is active. The asset has to be registered before Start, because the component reads its
 * protection time while starting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsContr.h"
#include "ads/GameInit.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace game {
namespace {

using test::GameTest;

class GameInitTest : public GameTest {
protected:
    GameInitTest() {
        // The setting is cached for the process, so a value kept from an earlier test would hide
        // the asset that this test registers.
        ZorbAdsBase::ForgetSetting();
        platform::SceneManager::RegisterScene("First", [] {
            platform::GameObject::Create("GameInit")->AddComponent<GameInit>();
        });
        // This scene is not in the build list and is loaded by name, yet "Second" still has to
        // follow it.
        platform::SceneManager::RegisterScene("FirstWithAds", [] {
            platform::GameObject::Create("GameInit")->AddComponent<GameInit>();
            platform::GameObject::Create("Ads")->AddComponent<AdsContr>();
        });
        platform::SceneManager::RegisterScene("Second", [] {});
        platform::SceneManager::SetBuildList({"First", "Second"});
        // Starts from a value other than 60, so that the 60 checked later can only come from the
        // start-up code.
        platform::Application::SetTargetFrameRate(-1);
    }
    ~GameInitTest() override { ZorbAdsBase::ForgetSetting(); }

    static void RegisterProtection(float seconds) {
        auto s = std::make_shared<Zorb::AdsInfoSetting>();
        s->appOpenAdsProtectionCd = seconds;
        platform::Resources::Register(Zorb::AdsInfoSetting::kResourcePath, s);
    }
    void Start(const char* scene = "First") {
        platform::SceneManager::LoadScene(scene);
        Step(2);  // the scene is built at the end of the first frame, started in the second
    }
    std::string Active() const { return platform::SceneManager::GetActiveScene()->name(); }
    GameInit* Init() const { return engine->FindObjectOfType<GameInit>(); }
};

TEST_F(GameInitTest, CreationInitialisesAnalyticsAndSetsTheFrameRate) {
    RegisterProtection(1.f);
    Start();
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
    EXPECT_EQ(platform::Analytics::Recording().RecordsOf(platform::AnalyticsCall::Initialize).size(), 1u);
}

TEST_F(GameInitTest, NeverSwitchesBeforeTheProtectionTimeEvenWithTheSceneReady) {
    RegisterProtection(2.f);
    Start();
    EXPECT_FLOAT_EQ(Init()->protectionTime, 2.f);
    // The 1.9 seconds and the two frames from Start together still end before the 2 second mark,
    // even though the load itself is long done.
    RunFor(1.9f);
    EXPECT_EQ(Active(), "First");
    EXPECT_FALSE(Init()->canActivate);
    ASSERT_TRUE(RunUntil([&] { return Active() == "Second"; }, 1.f));
    EXPECT_GE(platform::Time::time(), 2.f);
    // The upper bound shows that the switch comes within a few frames of the protection time and
    // does not drift.
    EXPECT_LT(platform::Time::time(), 2.1f);
}

TEST_F(GameInitTest, ZeroProtectionSwitchesAsSoonAsTheLoadIsReady) {
    RegisterProtection(0.f);
    Start();
    const int startFrame = platform::Time::frameCount();
    ASSERT_TRUE(RunUntil([&] { return Active() == "Second"; }, 1.f));
    // One frame for the load to reach 0.9, one for the switch.
    EXPECT_LE(platform::Time::frameCount() - startFrame, 3);
}

TEST_F(GameInitTest, MissingAssetKeepsTheDefaultTimeAndIsLogged) {
    Start();
    EXPECT_FLOAT_EQ(Init()->protectionTime, 5.f);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "GameInit: no ads settings asset"));
    // Without the asset the default of 5 seconds applies: still "First" after 4.9, switched within
    // the next half second.
    RunFor(4.9f);
    EXPECT_EQ(Active(), "First");
    EXPECT_TRUE(RunUntil([&] { return Active() == "Second"; }, 0.5f));
}

TEST_F(GameInitTest, AsksTheAdsControllerOnlyWhenThereIsOne) {
    RegisterProtection(0.f);
    Start();
    ASSERT_TRUE(RunUntil([&] { return Active() == "Second"; }, 1.f));
    EXPECT_TRUE(Logged(platform::LogType::Warning, "GameInit: AdsContr.INSTANCE is none"));

    // The warning from the first run is still among the captured lines and would make the
    // EXPECT_FALSE below fail.
    lines.clear();
    Start("FirstWithAds");
    ASSERT_TRUE(RunUntil([&] { return Active() == "Second"; }, 1.f));
    EXPECT_FALSE(Logged(platform::LogType::Warning, "AdsContr.INSTANCE is none"));
    EXPECT_TRUE(AdsContr::INSTANCE);  // it survived the switch
}

TEST_F(GameInitTest, ReleaseBuildSwitchesTheLogOff) {
    RegisterProtection(1.f);
    platform::Application::SetDevelopmentBuild(false);
    Start();
    EXPECT_FALSE(platform::Log::Enabled());
    // The log switch is static and outlives the engine, so it is turned on by hand. The second
    // half then shows that a development build leaves it on.
    platform::Log::SetEnabled(true);
    platform::Application::SetDevelopmentBuild(true);
    // Reset first, because a plain assignment would build the new engine while the old one still
    // exists.
    engine.reset();
    engine = std::make_unique<platform::Engine>();
    Start();
    EXPECT_TRUE(platform::Log::Enabled());
}

}  // namespace
}  // namespace game
