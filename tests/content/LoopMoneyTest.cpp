// The loop played through the pointer over the real content: bus level, park
// visit, next level. Money is followed as the sum of what the profile holds,
// what the piles have saved and what the pads and hired staff took: it only
// grows while visitors pay, and a restart in the middle of the park neither
// loses nor repeats any of it.
#include <gtest/gtest.h>

#include <memory>

#include "content/Content.h"
#include "foundation/GameConfig.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "park/LoopAutoplay.h"
#include "park/MoneyHub.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/ServiceStack.h"

namespace game {
namespace {

class LoopMoneyTest : public test::GameTest {
protected:
    LoopMoneyTest() { content::RegisterAll(); }
    ~LoopMoneyTest() override { services.reset(); }

    void Start(LoopAutoplay& finger) {
        services.reset();
        engine.reset();
        engine = std::make_unique<platform::Engine>();
        services = platform::ServiceStack::Headless(
            {.finger = &finger, .buttonsClick = true, .audio = false, .render = false, .engine = engine.get()});
        platform::SceneManager::LoadScene(0);
    }
    // The profile's money plus every pile's saved amount plus what was spent.
    static long long Held() {
        NewProfile* profile = NewProfile::Instance();
        long long sum = profile->Money() + std::max(0, profile->GateMoney());
        for (int f = 0; f < GameConfig::kFacilityCount; ++f) {
            sum += std::max(0, profile->GetMoneyRemain(f));
            for (int o = 0; o < GameConfig::kSlotsPerFacility; ++o) {
                if (int remaining = profile->GetFacilityRemain(f, o); remaining >= 0) sum += GameConfig::UnlockCost(f, o) - remaining;
                if (profile->GetStaffState(f, o) >= 1) sum += GameConfig::StaffPrice(f, o);
            }
        }
        return sum;
    }
    // Every pile's saved amount is its bills x 5.
    void ExpectPilesMatchTheirSavedAmounts() const {
        for (MoneyHub* hub : engine->FindObjectsOfType<MoneyHub>()) {
            EXPECT_EQ(hub->SavedMoney(), hub->billCount * GameConfig::moneyPerBill) << hub->gameObject()->name();
        }
    }
    bool InParkAfterTheGate(const LoopAutoplay& loop) const {
        for (const auto& line : loop.report()) {
            if (line.ends_with("checked tickets at the gate")) return true;
        }
        return false;
    }

    std::unique_ptr<platform::ServiceStack> services;
};

TEST_F(LoopMoneyTest, TwoLevelsWithTheirParkVisitsKeepEveryBill) {
    LoopAutoplay loop(2);
    Start(loop);
    long long last = 0;
    bool grewOnly = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            long long now = Held();
            grewOnly = grewOnly && now >= last;
            last = now;
            return loop.done();
        },
        600.f));
    EXPECT_TRUE(loop.won());
    EXPECT_TRUE(grewOnly);
    EXPECT_EQ(NewProfile::Instance()->Level(), 3);
    EXPECT_GT(NewProfile::Instance()->Money(), 0);  // the piles were collected
    ExpectPilesMatchTheirSavedAmounts();
}

TEST_F(LoopMoneyTest, ARestartInTheParkLosesNothingAndPaysNothingTwice) {
    LoopAutoplay first(1);
    Start(first);
    ASSERT_TRUE(RunUntil([&] { return InParkAfterTheGate(first); }, 300.f));
    RunFor(3.f);  // flights in progress at the cut are part of what is tested
    ExpectPilesMatchTheirSavedAmounts();
    const long long before = Held();
    const int money = NewProfile::Instance()->Money();

    LoopAutoplay second(1);
    Start(second);  // a fresh engine on the same store
    ASSERT_TRUE(RunUntil([&] { return NewProfile::Instance() && NewProfile::Instance()->InPark() && engine->clock.unscaledTime > 8.f; }, 60.f));
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(NewProfile::Instance()->Money(), money);
    ExpectPilesMatchTheirSavedAmounts();
}

}  // namespace
}  // namespace game
