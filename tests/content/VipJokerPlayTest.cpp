// The VIP guest and the joker over the real content: a resumed park whose
// idle crowd tips the joker, paid out in full to the character that touches
// it; and the loop autoplay, with the gate's first queue open, taking a VIP
// guest's offer through the pop-up and catching the joker.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ads/support/AdsFixture.h"
#include "content/Content.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameLoading.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "park/Joker.h"
#include "park/LoopAutoplay.h"
#include "park/Park.h"
#include "park/Player.h"
#include "park/Tourist.h"
#include "platform/core/Scene.h"
#include "platform/input/ManualInput.h"
#include "platform/services/ServiceStack.h"

namespace game {
namespace {

struct VipJokerLimits {
    static constexpr float kToMain = 20.f;
    static constexpr float kTips = 20.f;
    static constexpr float kPayout = 15.f;
    static constexpr float kLoop = 300.f;
    static constexpr float kAdSeconds = 6.f;
    static constexpr int kVisitors = 30;  // 20 at the arrival area, 10 in the centre
};

class VipJokerPlayTest : public test::GameTest {
protected:
    VipJokerPlayTest() { content::RegisterAll(); }
    ~VipJokerPlayTest() override {
        services.reset();  // before the engine it serves
        engine.reset();
    }

    void Start(platform::InputSource& finger) {
        services = platform::ServiceStack::Headless(
            {.finger = &finger, .buttonsClick = true, .audio = false, .render = false, .engine = engine.get()});
        platform::SceneManager::LoadScene(0);
    }
    bool InMain() {
        return RunUntil([&] {
            GameLoading* loader = engine->FindObjectOfType<GameLoading>(true);
            return platform::SceneManager::GetActiveScene()->name() == "Main" && loader && !loader->isLoading &&
                   !loader->loadingPage->activeSelf();
        }, VipJokerLimits::kToMain);
    }
    bool Reported(const LoopAutoplay& loop, const std::string& part) const {
        return std::any_of(loop.report().begin(), loop.report().end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::unique_ptr<platform::ServiceStack> services;
};

TEST_F(VipJokerPlayTest, TheIdleCrowdTipsTheJokerWhoPaysItAllToTheCharacter) {
    NewProfile::Instance()->InPark(true);
    NewProfile::Instance()->PeopletotaltCount(VipJokerLimits::kVisitors);
    platform::ManualInput finger;
    Start(finger);
    ASSERT_TRUE(InMain());
    Park* park = GAMEManager::Instance()->Park();
    Joker* joker = park->joker.get();
    ASSERT_NE(joker, nullptr);
    const int crowd = VipJokerLimits::kVisitors - Park::Constants::kRestoredWaitingMax;
    // Nothing is open: the crowd stays in the centre, each tipping once as it stops.
    ASSERT_TRUE(RunUntil([&] { return joker->billCount >= crowd; }, VipJokerLimits::kTips)) << joker->billCount;
    RunFor(2.f);
    const int tips = joker->billCount;
    EXPECT_EQ(tips, crowd) << "one tip per stop";
    EXPECT_EQ(static_cast<int>(joker->bills.size()), tips);
    EXPECT_NE(joker->state, JokerState::None) << "it plays during the visit";
    const int before = NewProfile::Instance()->Money();
    Player* player = GAMEManager::Instance()->Player();
    player->transform().SetPosition(joker->transform().position());
    ASSERT_TRUE(RunUntil([&] { return joker->billCount == 0; }, 1.f)) << "touched";
    const int paid = tips * GameConfig::moneyPerBill;
    EXPECT_TRUE(RunUntil([&] { return NewProfile::Instance()->Money() >= before + paid; }, VipJokerLimits::kPayout));
    RunFor(1.f);
    EXPECT_EQ(NewProfile::Instance()->Money(), before + paid);
    EXPECT_EQ(player->moneyStack.size(), static_cast<size_t>(NewProfile::Instance()->Money() / GameConfig::moneyPerBill));
    EXPECT_FALSE(Logged(platform::LogType::Error, ""));
}

TEST_F(VipJokerPlayTest, TheLoopTakesAVipGuestsOfferAndCatchesTheJoker) {
    NewProfile::Instance()->FirstTip(false);
    NewProfile::Instance()->SetFacilityRemain(0, 0, 0);  // the gate's first queue is open
    test::AdsRig ads(*engine);  // test ads that close on their own, as the runner's do
    ads.network = std::make_shared<platform::AdNetwork>(platform::AdScript::TestAds(VipJokerLimits::kAdSeconds));
    platform::MobileAds::Set(ads.network);
    LoopAutoplay loop(1);
    Start(loop);
    const int rewardedBefore = CountLines("Rewarded ad full screen content opened.");
    ASSERT_TRUE(RunUntil([&] { return loop.done(); }, VipJokerLimits::kLoop));
    EXPECT_TRUE(loop.won());
    std::string said;
    for (const std::string& l : loop.report()) said += l + "\n";
    EXPECT_TRUE(Reported(loop, "a VIP guest came in")) << said;
    EXPECT_GT(CountLines("Rewarded ad full screen content opened."), rewardedBefore) << "through the rewarded ad";
    EXPECT_TRUE(Reported(loop, "caught the joker: it paid out")) << said;
    int vips = 0;
    for (Tourist* t : engine->FindObjectsOfType<Tourist>()) vips += t->isVIP ? 1 : 0;
    EXPECT_EQ(vips, 1) << "the guest stays in the park after the visit";
    for (const auto& l : lines) {
        // The revenue report finds no phone maker's bridge in a test.
        if (l.type == platform::LogType::Error && !l.text.starts_with("Tavrix.")) ADD_FAILURE() << l.text;
    }
}

}  // namespace
}  // namespace game
