// The park's economy over the real scenes: the unlock chain of a new park
// paid by the loop autoplay, a queue served by hired staff while the player
// is elsewhere, a boost that runs out, and the money of a multi-level
// autoplay accounted for from the piles, the pads and the posts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "ads/AdsContr.h"
#include "content/Content.h"
#include "foundation/EventManager.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameConfig.h"
#include "foundation/MainScene.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "hud/ADButton.h"
#include "hud/BalloonGroupPannel.h"
#include "hud/PlayGroup.h"
#include "hud/StaffBuyPop.h"
#include "park/FacilityPlay.h"
#include "park/Joker.h"
#include "park/LoopAutoplay.h"
#include "park/MoneyHub.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "park/SlotPayload.h"
#include "park/SlotStaff.h"
#include "park/Tourist.h"
#include "park/UnlockRegion.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdsSystem.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/ManualInput.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/services/ServiceStack.h"

namespace game {
namespace {

using Pair = std::pair<int, int>;

// The park is run on a headless engine by the loop autoplay, by a hand or with no finger at all,
// and the profile is then compared with what the scene's objects hold. Tests that need a prepared
// profile write it before Start loads the first scene, and test ads are set up before Start as
// well. PadLog and PayoutWatch are called inside RunUntil's condition, so they sample while the
// game runs and work from the difference between two looks. The constants are time limits in
// seconds, tolerances and starting amounts.
struct EconomyRun {
    static constexpr float kToPark = 30.f;
    static constexpr float kVisit = 400.f;
    static constexpr float kServing = 120.f;
    static constexpr int kChainMoney = 12000;
    static constexpr int kVisitors = 30;
    static constexpr float kHint = 2.f;
    static constexpr float kHintSlack = 0.1f;
    static constexpr int kLevels = 10;  // every park subsystem gets its turn: balloons, VIP guests, the joker
    static constexpr float kLevelsTime = 3000.f;
    static constexpr float kWalkOff = 20.f;  // 160 m at the character's pace
    static constexpr float kFallen = 1.f;
    static constexpr float kAdClosed = 20.f;  // a test ad's close shows after a few seconds
};

class ParkEconomyTest : public test::GameTest {
protected:
    ParkEconomyTest() { content::RegisterAll(); }

    // The ads system goes before the network is cleared. The network is set globally, so leaving
    // it in place would carry the test ads into the next test.
    ~ParkEconomyTest() override {
        services.reset();
        ads.reset();
        platform::MobileAds::Set(nullptr);
    }
    // A null finger means that nobody touches the screen, so whatever happens in such a test comes
    // from the park itself.
    void Start(platform::InputSource* finger) {
        services = platform::ServiceStack::Headless({.finger = finger, .buttonsClick = true, .adTouches = true,
                                                     .audio = false, .render = false, .engine = engine.get()});
        platform::SceneManager::LoadScene(0);
    }
    // Test ads that stay up until their close button is tapped, as on a phone.
    void WithTestAds() {
        platform::MobileAds::Set(std::make_shared<platform::AdNetwork>(platform::AdScript::TestAds(-1.f)));
        ads = std::make_unique<platform::AdsSystem>(*engine);
    }
    // The player is looked up again on each check, since there is none until the park has loaded.
    // False means the time ran out.
    bool InTheParkReady() {
        return RunUntil([] {
            Player* player = ParkLinks::Player();
            return player && player->isStarted && NewProfile::Instance()->InPark();
        }, EconomyRun::kToPark);
    }
    template <class T>
    std::vector<T*> All() const {
        // The argument includes inactive objects, so pads and posts not yet shown are found too.
        // Callers that want only what is on screen have to filter, as the boost test does with its
        // visitors.
        return engine->FindObjectsOfType<T>(true);
    }
    UnlockRegion* Pad(int f, int o) const {
        for (UnlockRegion* pad : All<UnlockRegion>()) {
            if (pad->facilityIdx == f && pad->orderIdx == o) return pad;
        }
        return nullptr;
    }
    SlotStaff* Post(int f, int q) const {
        for (SlotStaff* post : All<SlotStaff>()) {
            if (post->facilityIdx == f && post->queueIdx == q) return post;
        }
        return nullptr;
    }
    FacilityPlay* Facility(int index) const {
        for (FacilityPlay* f : All<FacilityPlay>()) {
            if (f->facilityIdx == index) return f;
        }
        return nullptr;
    }
    static NewProfile& Profile() { return *NewProfile::Instance(); }

    std::unique_ptr<platform::AdsSystem> ads;
    std::unique_ptr<platform::ServiceStack> services;
};

// What happened to the pads, frame by frame.
struct PadLog {
    // One entry is made when a pad leaves the not-offered state. The hint flag is fixed at that
    // moment, and hintEnded stays at -1 until the hint is seen to be over, which works as a marker
    // because clock times are not negative.
    struct Opening {
        Pair pad;
        bool hint;
        float at;
        float hintEnded = -1.f;
    };
    std::vector<Opening> openings;
    std::vector<Pair> reopened;
    std::map<const UnlockRegion*, int> last;

    // Running hints are closed first and new openings are added after, so an opening is first
    // tested for its end on the next call. A pad that opens at 5.0 with its hint and is found
    // without it at 7.0 gets hintEnded 7.0, a hint of 2 s.
    void Check(const std::vector<UnlockRegion*>& pads) {
        const float now = platform::Time::unscaledTime();
        for (Opening& o : openings) {
            if (o.hint && o.hintEnded < 0.f) {
                for (UnlockRegion* pad : pads) {
                    if (Pair(pad->facilityIdx, pad->orderIdx) == o.pad && !pad->hinting()) o.hintEnded = now;
                }
            }
        }
        for (UnlockRegion* pad : pads) {
            // emplace leaves an existing entry alone, so the second of the pair holds the value of
            // the previous look. A pad seen for the first time only sets its baseline and is not
            // logged as an opening.
            auto [it, fresh] = last.emplace(pad, pad->remaining);
            const int before = it->second;
            it->second = pad->remaining;
            if (fresh || before == pad->remaining) continue;
            const Pair at(pad->facilityIdx, pad->orderIdx);
            // A change from the not-offered state is an opening. After that only a rise is logged:
            // 300 to 250 is a payment and passes silently, 250 to 300 goes to the reopened list.
            if (before <= UnlockRegion::Constants::kNotOffered) {
                Player* player = ParkLinks::Player();
                // The hint counts only if the player is held still at the same time.
                const bool hint = pad->hinting() && player && !player->enableMove;
                openings.push_back({at, hint, now});
            } else if (pad->remaining > before) {
                reopened.push_back(at);  // a pad never goes back up
            }
        }
    }
    // Gives the first opening of the pad, or null if it never opened. The pointer is good only
    // until Check adds another entry to the vector.
    const Opening* Find(Pair pad) const {
        for (const Opening& o : openings) {
            if (o.pad == pad) return &o;
        }
        return nullptr;
    }
};

TEST_F(ParkEconomyTest, TheUnlockChainOfANewParkOpensEveryPadOnceWithTheHintOnTheMainChain) {
    Profile().InPark(true);
    Profile().Money(EconomyRun::kChainMoney);
    LoopAutoplay loop(1);
    Start(&loop);
    PadLog pads;
    ASSERT_TRUE(RunUntil([&] {
        pads.Check(All<UnlockRegion>());
        return loop.done();
    }, EconomyRun::kVisit));
    ASSERT_TRUE(loop.won());

    // The main chain in the order of the table, each with its 2 s hint.
    const std::vector<Pair> chain{{1, 0}, {0, 0}, {3, 0}, {0, 1}, {2, 0}, {4, 0}, {5, 0}};
    // Starts below any clock time so that the first pad passes. The comparison allows equal times,
    // since two pads may open in the same frame.
    float previous = -1.f;
    for (const Pair& p : chain) {
        SCOPED_TRACE(testing::Message() << "pad " << p.first << "," << p.second);
        const PadLog::Opening* o = pads.Find(p);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->hint);
        EXPECT_GE(o->at, previous);
        // Opened at 12.00 and ended at 14.05 gives 2.05, within the slack. A hint that never ended
        // keeps -1, which makes the difference negative and fails.
        EXPECT_NEAR(o->hintEnded - o->at, EconomyRun::kHint, EconomyRun::kHintSlack);
        previous = o->at;
    }
    // Beside the chain, quietly.
    for (const Pair& p : std::vector<Pair>{{1, 1}, {2, 1}, {4, 1}, {3, 1}}) {
        SCOPED_TRACE(testing::Message() << "pad " << p.first << "," << p.second);
        const PadLog::Opening* o = pads.Find(p);
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->hint);
    }
    EXPECT_FLOAT_EQ(pads.Find({1, 1})->at, pads.Find({5, 0})->at);  // both on the payment of (4, 0)
    EXPECT_TRUE(pads.reopened.empty());
    EXPECT_GE(loop.tally().unlocks, 8);
    for (const Pair& p : chain) {
        // The last pad of the chain has to open, but it need not be paid off by the end of the
        // visit.
        if (p != Pair(5, 0)) EXPECT_EQ(Profile().GetFacilityRemain(p.first, p.second), 0);
    }

    // The first-run step and every paid pad posted again open nothing and start no hint.
    auto before = pads.last;
    std::vector<Pair> posted{{-1, 0}};
    for (UnlockRegion* pad : All<UnlockRegion>()) {
        if (pad->remaining == UnlockRegion::Constants::kUnlocked) posted.emplace_back(pad->facilityIdx, pad->orderIdx);
    }
    // No frame runs between posting and reading back, so the checks below see just what the
    // listeners do during the call.
    for (const Pair& p : posted) EventManager::Instance()->PostNotifications(GameEventType::OnSlotUnlock, nullptr, SlotPair(p.first, p.second));
    for (UnlockRegion* pad : All<UnlockRegion>()) {
        EXPECT_EQ(pad->remaining, before[pad]) << pad->facilityIdx << "," << pad->orderIdx;
        EXPECT_FALSE(pad->hinting());
    }
}

TEST_F(ParkEconomyTest, AStaffedQueueServesItsVisitorsWhileThePlayerStandsElsewhere) {
    Profile().InPark(true);
    Profile().PeopletotaltCount(EconomyRun::kVisitors);
    for (const Pair& q : std::vector<Pair>{{0, 0}, {1, 0}}) Profile().SetFacilityRemain(q.first, q.second, 0);
    Profile().SetStaffState(0, 0, SlotStaff::Constants::kOffered);
    Profile().SetStaffState(1, 0, SlotStaff::Constants::kOffered);
    // The player gets exactly both prices, so a balance of 0 after the two hires shows that
    // neither was free and neither was charged twice.
    const int price = GameConfig::StaffPrice(0, 0) + GameConfig::StaffPrice(1, 0);
    Profile().Money(price);
    Start(nullptr);
    ASSERT_TRUE(InTheParkReady());

    // Hired for money through the pop-up, as the post opens it.
    MainScene* ui = GAMEManager::Instance()->UI();
    ASSERT_NE(ui, nullptr);
    StaffBuyPop* pop = ui->staffBuyPop.get();
    ASSERT_NE(pop, nullptr);
    for (const Pair& q : std::vector<Pair>{{0, 0}, {1, 0}}) {
        SlotStaff* post = Post(q.first, q.second);
        ASSERT_NE(post, nullptr);
        ui->ShowStaffPop(q.first, q.second, post);
        pop->ClickHire();
        EXPECT_EQ(post->staffState, SlotStaff::Constants::kHired);
        ASSERT_NE(post->staffObject.get(), nullptr);
        Step();
    }
    EXPECT_EQ(Profile().Money(), 0);

    Player* player = ParkLinks::Player();
    // Counted after the hiring, so that only bills laid while the staff serves make the
    // difference.
    const int gateBills = Facility(0)->MoneyHub->billCount;
    const int rideBills = Facility(1)->MoneyHub->billCount;
    bool playerChecked = false;
    // Stepped by hand instead of with RunFor, because a short stop of the player at a check point
    // would be gone by the end of the run.
    for (int i = 0; i < static_cast<int>(EconomyRun::kServing / kFrame); ++i) {
        Step();
        playerChecked = playerChecked || player->atCheckPoint;
    }
    EXPECT_FALSE(playerChecked);
    EXPECT_GT(Facility(0)->MoneyHub->billCount, gateBills);
    EXPECT_GT(Facility(1)->MoneyHub->billCount, rideBills);
    EXPECT_FALSE(Logged(platform::LogType::Error, ""));
}

TEST_F(ParkEconomyTest, ABoostRunsOutAfterItsTimeAndThePilesAndVisitorsGoBackToNormal) {
    Profile().InPark(true);
    Profile().PeopletotaltCount(EconomyRun::kVisitors);
    Start(nullptr);
    ASSERT_TRUE(InTheParkReady());
    PlayGroup* group = ParkLinks::ParkHud();
    ASSERT_NE(group, nullptr);
    std::vector<ADButton*> boosts;
    for (const auto& entry : group->adBtns) {
        // Empty entries and buttons without the boost component are passed over; the count of 2
        // afterwards makes sure that the rest were really found.
        if (ADButton* b = entry.get() ? entry->GetComponent<ADButton>() : nullptr) boosts.push_back(b);
    }
    ASSERT_EQ(boosts.size(), 2u);
    for (ADButton* b : boosts) {
        b->gameObject()->SetActive(true);  // as the offer shows it
        b->OnBoostRewarded();              // what its ad's reward does
    }
    // Returns how many visitors were compared. Callers require more than 0, because a park without
    // active visitors would otherwise pass without testing a single speed.
    auto speeds = [&](float factor) {
        int checked = 0;
        for (Tourist* t : All<Tourist>()) {
            platform::NavMeshAgent* a = t->agent.get();
            if (!a || !t->gameObject()->activeInHierarchy()) continue;
            EXPECT_FLOAT_EQ(a->speed, t->moveSpeed * factor);
            ++checked;
        }
        return checked;
    };
    auto rates = [&](float rate) {
        for (MoneyHub* hub : All<MoneyHub>()) EXPECT_FLOAT_EQ(hub->bonusRate, rate);
    };
    rates(GameConfig::incomeBoostRate);
    EXPECT_GT(speeds(Tourist::Constants::kBoostFactor), 0);

    // The two looks lie on either side of the end: 1.5 s before it and, after 2 s more, 0.5 s past
    // it. With a boost of 60 s that is 58.5 and 60.5.
    RunFor(static_cast<float>(GameConfig::boostSeconds) - 1.5f);
    for (ADButton* b : boosts) EXPECT_TRUE(b->running());
    rates(GameConfig::incomeBoostRate);
    RunFor(2.f);
    for (ADButton* b : boosts) {
        EXPECT_FALSE(b->running());
        EXPECT_FALSE(b->gameObject()->activeSelf());
    }
    rates(0.f);
    EXPECT_GT(speeds(1.f), 0);
    EXPECT_TRUE(group->pausing());  // the offer cycle goes on
}

// Walked straight for longer than the park is wide, in each direction, the
// character stays on the ground: the park's edges hold it.
TEST_F(ParkEconomyTest, TheCharacterCannotWalkOffThePark) {
    Profile().InPark(true);
    platform::ManualInput finger;
    Start(&finger);
    ASSERT_TRUE(InTheParkReady());
    Player* player = ParkLinks::Player();
    const platform::Vector2 middle(540.f, 960.f);
    for (const platform::Vector2 lean : {platform::Vector2(0.f, 80.f), platform::Vector2(80.f, 0.f),
                                         platform::Vector2(0.f, -80.f), platform::Vector2(-80.f, 0.f)}) {
        // The press has to be seen at the middle for one frame before the pointer moves, so that
        // the lean is a drag from there and not a press somewhere else. Each direction starts
        // where the previous walk ended.
        finger.MovePointer(middle);
        finger.PressButton();
        Step();
        finger.MovePointer(middle + lean);
        RunFor(EconomyRun::kWalkOff);
        // The release gets a frame of its own, otherwise the next direction would continue the old
        // press.
        finger.ReleaseButton();
        Step();
        const platform::Vector3 at = player->transform().position();
        EXPECT_GT(at.y, -EconomyRun::kFallen) << lean.x << "," << lean.y;
    }
}

// An interstitial that comes up while the balloon game is offered lies over
// it: the game's taps would land on the ad, so the ad is closed first.
TEST_F(ParkEconomyTest, TheLoopClosesAFullScreenAdOverTheBalloonGame) {
    Profile().InPark(true);
    WithTestAds();
    LoopAutoplay loop(1);
    Start(&loop);
    ASSERT_TRUE(RunUntil([&] { return !loop.report().empty(); }, EconomyRun::kToPark));  // its park visit began
    // This local name hides the fixture's ads system for the rest of the test.
    AdsContr* ads = AdsContr::INSTANCE.get();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ads->InterstitialAdIsReady(); }, EconomyRun::kToPark));
    // The game is offered and the ad is shown without a frame between them, so the autoplay meets
    // both at once and cannot tap the balloon game first.
    GAMEManager::Instance()->UI()->ShowBalloon();
    ASSERT_NE(engine->FindObjectOfType<BalloonGroupPannel>(), nullptr) << "the balloon game is not offered";
    ads->ShowInterstitialAd();
    std::shared_ptr<platform::AdNetwork> network = platform::MobileAds::Network();
    ASSERT_TRUE(network->fullScreenShowing());
    EXPECT_TRUE(RunUntil([&] { return !network->fullScreenShowing(); }, EconomyRun::kAdClosed)) << "nobody closed the ad";
}

// What the payout counters (`paidOut`) of the live objects of a kind gained
// since the last look. Objects are told apart by handle: one built where a
// destroyed one lay starts from its own zero.
template <class T>
class PayoutWatch {
public:
    // A new object starts from 0, so whatever it had already paid counts as gained at the first
    // look. A pile first seen at 40 adds 40, and at 65 on the next look it adds 25.
    long long Gain(const std::vector<T*>& live) {
        long long gained = 0;
        for (T* object : live) {
            // A handle to a destroyed object no longer yields its pointer, so a new object at the
            // same address does not match the old entry and inherit its count.
            auto seen = std::find_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.object.get() == object; });
            if (seen == seen_.end()) seen = seen_.insert(seen_.end(), Seen{object, 0});
            gained += object->paidOut - seen->last;
            seen->last = object->paidOut;
        }
        // Entries of destroyed objects are dropped only now; what they had gained up to the last
        // look is already in the caller's sum.
        std::erase_if(seen_, [](const Seen& s) { return !s.object.get(); });
        return gained;
    }

private:
    struct Seen {
        platform::Handle<T> object;
        long long last;
    };
    std::vector<Seen> seen_;
};

std::string LastLines(const std::vector<std::string>& report) {
    constexpr size_t kShown = 12;
    std::string out;
    // The size is compared first because the subtraction is unsigned: 30 lines start at 18, while
    // 5 lines would wrap to a huge index instead of starting at 0.
    for (size_t i = report.size() > kShown ? report.size() - kShown : 0; i < report.size(); ++i) out += report[i] + "\n";
    return out;
}

// The money of a multi-level run, from both sides: what the piles gave up and
// the money boxes paid, against what the pads and posts hold.
TEST_F(ParkEconomyTest, TheProfilesMoneyIsWhatWasCollectedLessWhatWasSpentOverSeveralLevels) {
    WithTestAds();
    LoopAutoplay loop(EconomyRun::kLevels);
    Start(&loop);
    const int start = Profile().Money();
    long long collected = 0, fromJoker = 0;
    PayoutWatch<MoneyHub> piles;
    PayoutWatch<Joker> jokers;  // one per loaded park
    ASSERT_TRUE(RunUntil([&] {
        // Both counters are read before done() is asked, so payouts of the final frame are still
        // included in the sums.
        collected += piles.Gain(All<MoneyHub>());
        fromJoker += jokers.Gain(All<Joker>());
        return loop.done();
    }, EconomyRun::kLevelsTime)) << LastLines(loop.report());
    ASSERT_TRUE(loop.won()) << LastLines(loop.report());
    long long onPads = 0, onStaff = 0;
    for (int f = 0; f < GameConfig::kFacilityCount; ++f) {
        for (int o = 0; o < GameConfig::kSlotsPerFacility; ++o) {
            const int remaining = Profile().GetFacilityRemain(f, o);
            // A negative remainder marks a pad that has taken no money. Partly paid pads count
            // with what they hold: a cost of 500 with 200 remaining adds 300.
            if (remaining >= 0) onPads += GameConfig::UnlockCost(f, o) - remaining;
            if (Profile().GetStaffState(f, o) >= SlotStaff::Constants::kHired) onStaff += GameConfig::StaffPrice(f, o);
        }
    }
    const LoopAutoplay::Tally& tally = loop.tally();
    std::printf("money flow over %d levels: start %d + collected %lld + joker %lld + money boxes %lld + money offers %lld"
                " - unlocks %lld - staff %lld = %d (unlocks %d, hires %d, boosts %d)\n",
                EconomyRun::kLevels, start, collected, fromJoker, tally.boxMoney, tally.offerMoney, onPads, onStaff,
                Profile().Money(),
                tally.unlocks, tally.hires, tally.boosts);
    EXPECT_GT(collected, 0);
    EXPECT_GT(tally.unlocks, 0);
    // The autoplay's own tally and the state of the profile are two separate counts of the same
    // spending, so a payment missed by either side shows up here.
    EXPECT_EQ(tally.unlockMoney, onPads);
    EXPECT_EQ(tally.staffMoney, onStaff);
    // For example 100 at the start, 900 collected, 50 from the joker, 20 from boxes and 30 from
    // offers, less 600 on pads and 200 on staff, must leave exactly 300.
    EXPECT_EQ(Profile().Money(), start + collected + fromJoker + tally.boxMoney + tally.offerMoney - onPads - onStaff);
}

}  // namespace
}  // namespace game
