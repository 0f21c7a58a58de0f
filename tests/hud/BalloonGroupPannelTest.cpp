/*
 * Takes the balloon panel through its layers, its bar and its ad reward, and checks each step by
 * what is active, how full the bar is and which events were posted. The fixture wires a manager, a
 * main scene, the panel and a recording event log for each test. Calls that a click or an ad would
 * cause are made directly, and RunFor moves the game time between checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "foundation/GAMEManager.h"
#include "foundation/MainScene.h"
#include "foundation/support/GameTestFixture.h"
#include "park/support/BalloonScene.h"
#include "platform/core/Time.h"

namespace game {
namespace {

using test::BalloonEventLog;

class BalloonGroupPannelTest : public test::GameTest {
protected:
    // The base class has already made the engine these objects live in. The log comes last, so it
    // records what a test causes and not the setup.
    BalloonGroupPannelTest() {
        platform::GameObject::Create("GAMEManager")->AddComponent<GAMEManager>();
        ui = platform::GameObject::Create("MainScene")->AddComponent<MainScene>();
        panel = test::BuildTestBalloonPanel(*ui);
        events = BalloonEventLog::Listen();
    }
    float Bar() const { return panel->imgbar->fillAmount(); }
    // Compared pair by pair: the named layer must be on and both others off. An active layer in a
    // hidden panel does not count.
    bool Only(const platform::Handle<platform::GameObject>& layer) const {
        bool shown[] = {panel->btnLayer->activeSelf(), panel->gameLayer->activeSelf(), panel->endLayer->activeSelf()};
        bool wanted[] = {layer == panel->btnLayer, layer == panel->gameLayer, layer == panel->endLayer};
        return panel->gameObject()->activeSelf() && std::equal(std::begin(shown), std::end(shown), std::begin(wanted));
    }

    MainScene* ui = nullptr;
    BalloonGroupPannel* panel = nullptr;
    BalloonEventLog* events = nullptr;
};

TEST_F(BalloonGroupPannelTest, ItStartsHiddenAndWalksItsLayersWithTheTipHalfASecondLateWhateverTheTimeScale) {
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden from its creation";
    panel->ShowBalloon();
    EXPECT_TRUE(Only(panel->btnLayer));
    EXPECT_EQ(panel->_adtxt1->text, "+10");
    EXPECT_EQ(panel->_adtxt2->text, "+10");
    EXPECT_FALSE(panel->adBtn->interactable) << "no rewarded ad is ready here";
    // Switched on first, so the check after the click proves that the click hides it.
    panel->gameTip->SetActive(true);
    // At scale 0 scaled time stands still, so a tip timed by it would still be hidden at the 0.6 s
    // check.
    platform::Time::SetTimeScale(0.f);
    panel->ClickPlayBalloonBtn();
    EXPECT_EQ(events->ids, std::vector<GameEventType>{GameEventType::PlayBalloonGame});
    EXPECT_TRUE(Only(panel->gameLayer));
    EXPECT_FALSE(panel->gameTip->activeSelf());
    RunFor(0.4f);
    EXPECT_FALSE(panel->gameTip->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(panel->gameTip->activeSelf());
    platform::Time::SetTimeScale(1.f);
    panel->ShowEnd();
    EXPECT_TRUE(Only(panel->endLayer));
    EXPECT_FALSE(panel->endGameAdBtn->interactable);
    panel->Quit();
    EXPECT_EQ(events->ids.back(), GameEventType::EndBalloonGame);
}

TEST_F(BalloonGroupPannelTest, HidingCancelsTheTipStillDue) {
    panel->ShowBalloon();
    panel->ClickPlayBalloonBtn();
    RunFor(0.2f);
    panel->HideBalloon();
    panel->ShowBalloon();
    // 0.2 s and 0.6 s make 0.8 s since the click, past the half second at which a surviving timer
    // would show the tip.
    RunFor(0.6f);
    EXPECT_FALSE(panel->gameTip->activeSelf());
    EXPECT_TRUE(Only(panel->btnLayer));
}

TEST_F(BalloonGroupPannelTest, TheBarIsSetAtOnceOrRunsAtItsSpeedClampedAndANewFillReplacesTheRunningOne) {
    struct Case {
        int n;
        float bar;
    } atOnce[] = {{1, 0.5f}, {2, 1.f}, {0, 0.f}, {5, 1.f}, {-3, 0.f}};
    // A count of 2 is a full bar, so 1 gives 0.5, while 5 and -3 stop at the ends.
    for (const Case& c : atOnce) {
        panel->PlayBalloon(c.n);
        EXPECT_FLOAT_EQ(Bar(), c.bar) << c.n;
    }
    panel->PlayBalloon(1);
    panel->Fill(2);
    // From 0.5 at one bar a second, 0.25 s leads to 0.75; the margin of 0.03 covers a frame of
    // 1/60 s.
    RunFor(0.25f);
    EXPECT_NEAR(Bar(), 0.75f, 0.03f);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(Bar(), 1.f) << "half the bar in half a second";
    panel->Fill(2);
    EXPECT_FLOAT_EQ(Bar(), 1.f) << "to the current value takes no time";
    panel->Fill(0);
    RunFor(0.5f);
    panel->Fill(2);  // kills the run down to 0 where it stands
    // The run down has reached about 0.5, so 0.05 s upward gives about 0.55. A fill that started
    // from the full bar would break the limit of 0.6 below.
    RunFor(0.05f);
    float after = Bar();
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(Bar(), 1.f);
    EXPECT_LT(after, 0.6f);
    panel->Fill(0);
    RunFor(0.3f);
    panel->PlayBalloon(2);  // a set at once also stops a running fill
    // A fill still running toward 0 would have emptied the bar within this second.
    RunFor(1.f);
    EXPECT_FLOAT_EQ(Bar(), 1.f);
    panel->Fill(9);
    RunFor(2.f);
    EXPECT_FLOAT_EQ(Bar(), 1.f) << "clamped to full";
}

TEST_F(BalloonGroupPannelTest, TheAdRewardGrantsTheBalloonsBeforeTheGameEnds) {
    panel->ShowBalloon();
    panel->OnBalloonAdRewarded();
    // The whole list is compared, so a swapped order or an extra recorded event fails as well.
    ASSERT_EQ(events->ids, (std::vector<GameEventType>{GameEventType::OnBalloonAdd, GameEventType::EndBalloonGame}));
    EXPECT_EQ(events->counts, std::vector<int>{10});
}

}  // namespace
}  // namespace game
