/*
 * Runs the group's offer cycle and its boosts on simulated time. Opening the group starts a pause,
 * after which one offer from adBtns is shown for a while and then taken away for the next pause. A
 * rewarded boost halts this cycle until its own countdown ends, and a rewarded money offer
 * restarts the pause. Reward handlers are called directly, and the checks read the group's state,
 * the labels and a log component subscribed to the start and end events of both boosts.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/GAMEManager.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "hud/IncreaseMoney.h"
#include "hud/IncreaseSpeed.h"
#include "hud/PlayGroup.h"
#include "park/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// One handler takes every id it is subscribed to and keeps them in order of arrival, so a test can
// check the sequence as well as the number.
class EventLog : public platform::Component {
public:
    std::vector<GameEventType> ids;
    void On(GameEventType id, platform::Component*, const std::any&) { ids.push_back(id); }
    int Count(GameEventType id) const { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }
};

class PlayGroupTest : public test::GameTest {
protected:
    PlayGroupTest() {
        platform::GameObject::Create("GAMEManager")->AddComponent<GAMEManager>();
        player = platform::GameObject::Create("Player")->AddComponent<Player>();
        group = platform::GameObject::Create("PlayGroup")->AddComponent<PlayGroup>();
        // The group must exist by now, because Boost hangs its objects under it.
        moneyBoost = Boost<IncreaseMoney>("MoneyBoost");
        speedBoost = Boost<IncreaseSpeed>("SpeedBoost");
        platform::GameObject* money = Under(group->gameObject(), "MoneyOffer");
        money->AddComponent<platform::Button>();
        // The order matters: tests reach the money offer as adBtns[2], and Shown returns these
        // indices.
        group->adBtns = {moneyBoost->gameObject(), speedBoost->gameObject(), money};
        log = platform::GameObject::Create("log")->AddComponent<EventLog>();
        // Other events are not logged, so a test that compares the whole list sees the boosts
        // alone.
        for (GameEventType id : {GameEventType::StartMoneyUp, GameEventType::EndMoneyUp, GameEventType::StartSpeedUp,
                                 GameEventType::EndSpeedUp}) {
            EventManager::Instance()->AddGameEventListener(id, GameEventHandler(log, &EventLog::On));
        }
        // One frame lets the components start before a test opens the group.
        Step();
    }

    static platform::GameObject* Under(platform::GameObject* parent, const char* name) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        return go;
    }

    template <class B>
    B* Boost(const char* name) {
        platform::GameObject* go = Under(group->gameObject(), name);
        auto* b = go->AddComponent<B>();
        b->adIcon = Under(go, "adIcon");
        b->button = go->AddComponent<platform::Button>();
        b->timeTxt = Under(go, "time")->AddComponent<platform::Text>();
        // Called after the icon, button and label are wired, so that the idle state can reach
        // them.
        b->SetIdle();
        return b;
    }

    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (size_t i = 0; i < group->adBtns.size(); ++i) {
            // Reads the object's own flag, so an offer counts even under an inactive parent.
            if (group->adBtns[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }

    Player* player = nullptr;
    PlayGroup* group = nullptr;
    IncreaseMoney* moneyBoost = nullptr;
    IncreaseSpeed* speedBoost = nullptr;
    EventLog* log = nullptr;
};

TEST_F(PlayGroupTest, ABoostCountsDownItsTimeAndEndsWithItsEventOnTheLastTick) {
    group->OpenOrCloseAll(true);
    // Switched on by hand, so the test need not wait for the cycle to draw this boost.
    moneyBoost->gameObject()->SetActive(true);
    moneyBoost->OnBoostRewarded();
    EXPECT_EQ(log->ids, std::vector<GameEventType>{GameEventType::StartMoneyUp});
    EXPECT_EQ(moneyBoost->timeTxt->text, "5:00");
    EXPECT_FALSE(moneyBoost->button->interactable);
    EXPECT_FALSE(moneyBoost->adIcon->activeSelf());
    EXPECT_FALSE(group->pausing() || group->offering());  // the cycle waits for the boost
    struct Case {
        float at;
        const char* label;
    };
    // Times count from the reward. At 291.05 s, 291 of the 300 seconds are gone and 0:09 remains;
    // the extra 0.05 s is three frames, which keeps the check clear of the tick itself.
    const Case cases[] = {{1.05f, "4:59"}, {291.05f, "0:09"}};
    float now = 0.f;
    for (const Case& c : cases) {
        RunFor(c.at - now);
        now = c.at;
        EXPECT_EQ(moneyBoost->timeTxt->text, c.label);
    }
    EXPECT_EQ(log->Count(GameEventType::EndMoneyUp), 0);
    // Reaches 300.05 s, just past the last tick.
    RunFor(9.f);
    EXPECT_EQ(log->Count(GameEventType::EndMoneyUp), 1);
    EXPECT_EQ(moneyBoost->timeTxt->text, "0:00");
    EXPECT_FALSE(moneyBoost->gameObject()->activeSelf());
    EXPECT_TRUE(moneyBoost->adIcon->activeSelf());
    EXPECT_TRUE(group->pausing());
    EXPECT_EQ(log->Count(GameEventType::StartSpeedUp), 0);  // the other boost is its own
}

TEST_F(PlayGroupTest, LeavingTheParkEndsARunningBoostWithItsEventAndAnIdleBoostPostsNothing) {
    group->OpenOrCloseAll(true);
    speedBoost->OnBoostRewarded();
    RunFor(10.f);
    group->OpenOrCloseAll(false);
    EXPECT_EQ(log->Count(GameEventType::EndSpeedUp), 1);
    EXPECT_EQ(log->Count(GameEventType::EndMoneyUp), 0);
    EXPECT_FALSE(speedBoost->running());
    EXPECT_TRUE(speedBoost->button->interactable);
    EXPECT_FALSE(group->pausing() || group->offering());
    // About 290 s were left when the group closed, so a countdown that had gone on would post a
    // second end event in this time.
    RunFor(300.f);
    EXPECT_EQ(log->Count(GameEventType::EndSpeedUp), 1);
    // Bought again on the next visit, it runs its full time once more.
    group->OpenOrCloseAll(true);
    speedBoost->OnBoostRewarded();
    speedBoost->OnBoostRewarded();  // a late second reward does not stack
    // One start for each visit; the repeated reward posts none.
    EXPECT_EQ(log->Count(GameEventType::StartSpeedUp), 2);
    EXPECT_EQ(speedBoost->remainingSeconds, 300);
}

TEST_F(PlayGroupTest, TheCycleShowsOneOfferAfterThePauseAndTakesItAwayAfterTheOfferTime) {
    // The seed fixes which offer is drawn, but the checks only count offers and hold for whichever
    // it is.
    platform::Random::InitState(7);
    group->OpenOrCloseAll(true);
    // The checks bracket each change within a second: the offer comes between 28.5 and 29.5 s and
    // goes between 87.5 and 88.5 s.
    RunFor(28.5f);
    EXPECT_TRUE(Shown().empty());
    RunFor(1.f);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(group->offering());
    EXPECT_FALSE(group->pausing());
    RunFor(58.f);
    EXPECT_EQ(Shown().size(), 1u);
    RunFor(1.f);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(group->pausing());
}

TEST_F(PlayGroupTest, OnlyOneTimerRunsWhateverStartsItAgain) {
    group->OpenOrCloseAll(true);
    RunFor(29.5f);
    ASSERT_TRUE(group->offering());
    // A boost ending or a reward arriving while the offer is up.
    group->StartColdDown();
    group->StartColdDown();
    EXPECT_TRUE(group->pausing());
    EXPECT_FALSE(group->offering());
    const int before = group->remainingSeconds;
    // Two timers side by side would take about 10 off in these 5 s; the margin of 1 allows for
    // where in a second the count began.
    RunFor(5.f);
    EXPECT_NEAR(before - group->remainingSeconds, 5, 1);
    group->StopColdShow();
    EXPECT_FALSE(group->pausing() || group->offering());
}

TEST_F(PlayGroupTest, TheMoneyOfferPaysTheDrawnSumAndRestartsThePause) {
    group->OpenOrCloseAll(true);
    RunFor(29.5f);
    // Kept before the reward, so the expected total does not depend on what happens to the field
    // afterwards. With a sum of 6230, the 100 would become 6330.
    const int sum = group->moneyReward;
    EXPECT_GE(sum, 5000);
    EXPECT_LT(sum, 9000);
    EXPECT_EQ(sum % 10, 0);
    NewProfile::Instance()->Money(100);
    // The cycle may have drawn another offer, so the money one is switched on to make its hiding
    // visible.
    group->adBtns[2]->SetActive(true);
    group->OnMoneyAdRewarded();
    EXPECT_EQ(NewProfile::Instance()->Money(), 100 + sum);
    EXPECT_FALSE(group->adBtns[2]->activeSelf());
    EXPECT_TRUE(group->pausing());
    EXPECT_FALSE(group->offering());
    // No frame has run since the reward, so the new pause still has its full length.
    EXPECT_EQ(group->remainingSeconds, group->coolDownSeconds);
}

TEST_F(PlayGroupTest, ABoostAuthoredInactiveIsNotClickableWithoutAnAdWhenFirstOffered) {
    platform::GameObject* go = Under(group->gameObject(), "LateBoost");
    // Made inactive before the components are added, so their first activation comes from the
    // cycle and not from the setup.
    go->SetActive(false);
    auto* late = go->AddComponent<IncreaseSpeed>();
    late->button = go->AddComponent<platform::Button>();
    late->adIcon = Under(go, "adIcon");
    late->SetIdle();
    // With a single entry the draw can pick nothing else, and by 30 s the pause is over.
    group->adBtns = {go};
    group->OpenOrCloseAll(true);
    RunFor(30.f);
    ASSERT_TRUE(go->activeSelf());
    // Extra frames give code that runs on start or update the chance to wrongly enable the button.
    Step(3);
    EXPECT_FALSE(late->button->interactable);
    EXPECT_TRUE(late->adIcon->activeSelf());
}

}  // namespace
}  // namespace game
