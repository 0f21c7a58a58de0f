// The joker's tips, its payout to the character (all of it, bill by bill),
// its wander round home, and the monster that runs to a reported death.
#include <gtest/gtest.h>

#include "foundation/GameConfig.h"
#include "park/Joker.h"
#include "park/MonsterBehavior.h"
#include "park/support/PlayerScene.h"
#include "platform/animation/Animator.h"
#include "platform/physics/SphereCollider.h"

namespace game::test {
namespace {

// An upper bound for a payout. RunUntil returns as soon as the money is there, so a passing payout
// test does not wait this long, but the test with the destroyed character runs the full time.
struct JokerLimits {
    static constexpr float kPayoutSeconds = 10.f;
};

class JokerTest : public PlayerScene {
protected:
    // The test never assigns joker->animator, though Speed() reads it, so the Joker finds it by
    // itself and the Animator goes on the object first. The money node and the park's link to the
    // joker are set before StartGame.
    JokerTest() {
        auto* go = platform::GameObject::Create("Joker");
        go->transform().SetPosition({10.f, 0.f, 10.f});
        auto* trigger = go->AddComponent<platform::SphereCollider>();
        trigger->radius = 1.f;
        trigger->center = {0.f, 1.f, 0.f};
        trigger->SetTrigger(true);
        go->AddComponent<platform::Animator>();
        joker = go->AddComponent<Joker>();
        auto* money = platform::GameObject::Create("moneyNode");
        money->transform().SetParent(&go->transform(), false);
        joker->moneyNode = money;
        park->joker = joker;
        StartGame();
        Step();
    }

    // Ordinary tips go in before VIP ones. One ordinary tip is one bill and a VIP tip is 20, so
    // Tips(3, 1) leaves 23.
    void Tips(int ordinary, int vip = 0) {
        for (int i = 0; i < ordinary; ++i) joker->GetMoney(false);
        for (int i = 0; i < vip; ++i) joker->GetMoney(true);
    }
    // The character walks into the joker's trigger.
    void Touch() {
        // The payout hangs on entering the trigger, so the character has to be moved away before
        // another Touch can count as a new entry.
        player->transform().SetPosition(joker->transform().position());
        Step(3);
    }
    // The animator's parameter, not the distance covered: it tells which animation is asked for.
    float Speed() const { return joker->animator->GetFloat(Joker::Names::kSpeed); }

    Joker* joker = nullptr;
};

TEST_F(JokerTest, TipsPileUpToOneStackAndBeyondItAreOnlyCounted) {
    Tips(1);
    EXPECT_EQ(joker->billCount, 1);
    Tips(0, 1);
    EXPECT_EQ(joker->billCount, 21) << "a VIP tips 20 bills";
    // 21 + 128 = 149 is one short of a full stack, so the next VIP tip crosses the limit inside a
    // single call: 169 bills counted, 150 shown.
    Tips(128);
    ASSERT_EQ(joker->billCount, 149);
    ASSERT_EQ(joker->bills.size(), 149u);
    Tips(0, 1);
    EXPECT_EQ(joker->billCount, 169);
    EXPECT_EQ(joker->bills.size(), 150u) << "one more shows; the rest are counted";
    platform::GameObject* top = joker->bills.back().get();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->transform().parent(), &joker->moneyNode->transform());
    // The last bill shown has index 149, and the bottom one lies at height 0.
    EXPECT_NEAR(top->transform().localPosition().y, joker->billHeight * 149.f, 1e-3f);
    // A height of zero would satisfy the line before with all the bills in one place.
    EXPECT_GT(joker->billHeight, 0.f);
}

// 169 bills are worth 845; 150 bills of 845 / 150 = 5 would pay only 750.
TEST_F(JokerTest, ThePayoutCreditsTheWholePileBillByBill) {
    struct Case {
        int ordinary, vip;
        int paid;
    };
    // A bill is worth 5: 149 + 20 = 169 bills make 845, 3 make 15, and 8 VIP tips are 160 bills
    // and 800. The first and last rows hold more bills than the stack can show.
    for (const Case& c : {Case{149, 1, 845}, Case{3, 0, 15}, Case{0, 8, 800}}) {
        SCOPED_TRACE(c.paid);
        Tips(c.ordinary, c.vip);
        // Taken anew for each case, because the money of the earlier ones stays in the profile.
        const int before = NewProfile::Instance()->Money();
        Touch();
        // The pile is emptied at the touch, while the money arrives over the following frames, so
        // count and profile do not change together.
        EXPECT_EQ(joker->billCount, 0);
        EXPECT_TRUE(joker->bills.empty());
        EXPECT_TRUE(RunUntil([&] { return NewProfile::Instance()->Money() == before + c.paid; },
                             JokerLimits::kPayoutSeconds))
            << NewProfile::Instance()->Money() - before;
        RunFor(1.f);
        EXPECT_EQ(NewProfile::Instance()->Money(), before + c.paid) << "and not a bill more";
        EXPECT_TRUE(Logged(platform::LogType::Log, "joker: pays out " + std::to_string(c.paid)));
        player->transform().SetPosition({-20.f, 0.f, -20.f});
        Step(3);
    }
}

TEST_F(JokerTest, AnEmptyPileOrSomebodyElsePaysNothing) {
    Touch();
    EXPECT_FALSE(Logged(platform::LogType::Log, "joker: pays out"));
    player->transform().SetPosition({-20.f, 0.f, -20.f});
    Step(3);
    // With two bills waiting, the refusals below cannot come from an empty pile.
    Tips(2);
    auto* other = platform::GameObject::Create("visitor")->AddComponent<platform::SphereCollider>();
    joker->OnTriggerEnter(other);
    joker->OnTriggerEnter(nullptr);
    EXPECT_EQ(joker->billCount, 2);
    EXPECT_EQ(NewProfile::Instance()->Money(), 0);
}

// Bills still in the air when the character goes are credited all the same.
TEST_F(JokerTest, ACharacterGoneMidPayoutStillGetsItsMoney) {
    Tips(10);
    Touch();
    // Touch has already started the payout. The ten bills, 50 in all, must reach the profile
    // without a character to fly to.
    platform::Destroy(player->gameObject());
    RunFor(JokerLimits::kPayoutSeconds);
    EXPECT_EQ(NewProfile::Instance()->Money(), 50);
}

TEST_F(JokerTest, ItWandersRoundHomeRestsFiveToFifteenSecondsAndWalksOn) {
    const platform::Vector3 home{10.f, 0.f, 10.f};
    joker->Init(home, true);
    EXPECT_EQ(joker->state, JokerState::Move);
    EXPECT_EQ(Speed(), Joker::Constants::kWalking);
    for (int walk = 0; walk < 3; ++walk) {
        // Each axis is bounded separately, so targets lie in a square of 20 by 20 round home. At 5
        // units a second even its diagonal, about 28.3, takes under 6 seconds, within the 10
        // allowed below.
        const platform::Vector3 target = joker->target;
        EXPECT_LE(std::abs(target.x - home.x), 10.f);
        EXPECT_LE(std::abs(target.z - home.z), 10.f);
        EXPECT_EQ(target.y, 0.f);
        ASSERT_TRUE(RunUntil([&] { return joker->state == JokerState::Idle; }, 10.f));
        EXPECT_LT(platform::V3::Distance(joker->transform().position(), target), 0.5f);
        EXPECT_EQ(Speed(), Joker::Constants::kStanding);
        // The timer counts down and may have lost a frame by the time the state is seen, hence the
        // slack at the lower end only.
        EXPECT_GE(joker->idleTimer, 5.f - 0.1f);
        EXPECT_LE(joker->idleTimer, 15.f);
        const float rest = joker->idleTimer;
        // Stops just short of the end: a rest of 8 seconds must still be Idle after 7.8 and give
        // way to Move within the next second.
        RunFor(rest - 0.2f);
        EXPECT_EQ(joker->state, JokerState::Idle);
        ASSERT_TRUE(RunUntil([&] { return joker->state == JokerState::Move; }, 1.f));
    }
    // Stopped mid-walk it stays put; the next start picks a new target.
    RunFor(0.1f);
    joker->StopAct();
    const platform::Vector3 stood = joker->transform().position();
    RunFor(1.f);
    EXPECT_EQ(joker->transform().position(), stood);
    EXPECT_EQ(joker->state, JokerState::None);
    EXPECT_EQ(Speed(), Joker::Constants::kStanding);
}

// A long frame (or a fast joker) lands on the target instead of jumping over
// it and back across the arrival radius.
TEST_F(JokerTest, AStepNeverGoesPastTheTarget) {
    joker->transform().SetPosition({0.f, 0.f, 0.f});
    // State and target are set by hand instead of through Init, which picks a target of its own,
    // so the distance is known.
    joker->state = JokerState::Move;
    joker->target = {0.9f, 0.f, 0.f};
    engine->Frame(0.5f);  // 2.5 units of walk for 0.9 of way
    EXPECT_NEAR(joker->transform().position().x, 0.9f, 1e-5f);
    // Arrival is noticed on the frame after landing, and that frame must not move the joker again.
    engine->Frame(0.5f);
    EXPECT_EQ(joker->state, JokerState::Idle);
    EXPECT_NEAR(joker->transform().position().x, 0.9f, 1e-5f);
}

class MonsterTest : public PlayerScene {
protected:
    // The monster is left at the origin, so the x of a reported death is also its distance. The
    // Step runs before any report comes in.
    MonsterTest() {
        auto* go = platform::GameObject::Create("Monster");
        animator = go->AddComponent<platform::Animator>();
        monster = go->AddComponent<MonsterBehavior>();
        monster->animator = animator;
        Step();
    }
    MonsterBehavior* monster = nullptr;
    platform::Animator* animator = nullptr;
};

TEST_F(MonsterTest, ItRunsToANearbyDeathLooksRoundAndCalmsDown) {
    EXPECT_EQ(monster->alertSpeed, 6.f);
    monster->OnCompanionDeath({10.5f, 0.f, 0.f});
    EXPECT_FALSE(monster->isAlerted) << "beyond the detection radius";
    monster->OnCompanionDeath({6.f, 0.f, 0.f});
    EXPECT_TRUE(monster->isAlerted);
    EXPECT_TRUE(animator->IsTriggerSet(MonsterBehavior::Names::kAlert));
    // Half a second at 6 units a second is 3 units, and the tolerance allows for whole frames.
    RunFor(0.5f);
    EXPECT_NEAR(monster->transform().position().x, 3.f, 0.2f) << "at twice its normal speed";
    // 1.1 seconds at full speed would be 6.6 units, so an exact 6 shows that the last step is cut
    // short at the spot.
    RunFor(0.6f);
    EXPECT_EQ(monster->transform().position(), platform::Vector3(6.f, 0.f, 0.f)) << "lands on the spot";
    // The run ends after about 1 second. At 5.6 seconds the monster has looked round for 4.6 and
    // is still alert; at 6.3 the five seconds are over.
    RunFor(4.5f);
    EXPECT_TRUE(monster->isAlerted) << "looks round for five seconds";
    RunFor(0.7f);
    EXPECT_FALSE(monster->isAlerted);
    EXPECT_TRUE(animator->IsTriggerSet(MonsterBehavior::Names::kCalm));
}

}  // namespace
}  // namespace game::test
