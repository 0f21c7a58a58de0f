/*
 * Takes unlock pads through payment, opening order, the camera hint and destruction. A pad's
 * remaining is -1 before it is opened, positive while it asks for money and 0 once paid off.
 * Entering a pad drains the profile's money into it over time, and reaching 0 posts OnSlotUnlock,
 * the event that opens further pads and starts a hint holding the character. Profile, event
 * manager and running hints outlive a single pad, so looped cases have to clean up before the next
 * one starts.
 */
#include <gtest/gtest.h>

#include "foundation/GameConfig.h"
#include "park/support/EconomyScene.h"

namespace game {
namespace {

using test::PairRecorder;

class UnlockRegionTest : public test::EconomyTest {};

// Without a material the result is -1, which no expected arc equals, so a missing fill fails the
// comparison instead of crashing the test.
float Arc(const UnlockRegion& pad) { return pad.fillMaterial ? pad.fillMaterial->GetFloat("_Arc2") : -1.f; }

// Facility 4, order 0 costs 6000.
TEST_F(UnlockRegionTest, StandingOnAPadPaysWhatTheCharacterCarriesAndOpensTheQueueWhenPaidOff) {
    // Pins the cost the table is built on. Both the times and the arcs below are shares of 6000.
    ASSERT_EQ(GameConfig::UnlockCost(4, 0), 6000);
    struct Case {
        int saved, money;
        int moneyAfter, remainingAfter;
        float seconds;  // the payment's length
        bool unlocked;
    };
    // The payment is the smaller of money and remaining cost, and its length is that share of
    // three seconds: 1000 of 6000 takes 0.5 s. A saved 12000 is first cut to 6000, so 7000 in hand
    // leaves 1000.
    const Case cases[] = {
        {3000, 1000, 0, 2000, 0.5f, false},   // the money runs out first: stays offered
        {6000, 10000, 4000, 0, 3.0f, true},   // the whole cost takes the whole pay time
        {12000, 7000, 1000, 0, 3.0f, true},   // a saved value above the cost is the cost
        {3000, 0, 0, 3000, 0.f, false},       // no money: no payment
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number: 12000 and 7000 read as 1200007000. It must stay
        // within int, so a saved value above 21474 would overflow.
        SCOPED_TRACE(c.saved * 100000 + c.money);
        Profile().Money(c.money);
        UnlockRegion* pad = Pad(4, 0, c.saved);
        // The cut to the full cost must reach the profile as well, not just the pad.
        EXPECT_LE(Profile().GetFacilityRemain(4, 0), 6000);
        PairRecorder* posted = Record(GameEventType::OnSlotUnlock);
        pad->OnTriggerEnter(playerCollider);
        EXPECT_EQ(pad->paying(), c.money > 0);
        if (c.seconds > 0.f) {
            EXPECT_NEAR(pad->payTween.Duration(), c.seconds, 1e-4f);
        }
        // The extra 0.2 s lets the last frame of the payment and whatever follows it finish.
        RunFor(c.seconds + 0.2f);
        EXPECT_EQ(Profile().Money(), c.moneyAfter);
        EXPECT_EQ(pad->remaining, c.remainingAfter);
        EXPECT_EQ(Profile().GetFacilityRemain(4, 0), c.remainingAfter);
        // Integer division: money that does not fill a whole bill is not shown in the stack.
        EXPECT_EQ(player->carriedBills, c.moneyAfter / GameConfig::moneyPerBill) << "the stack shows the money left";
        EXPECT_EQ(pad->gameObject()->activeSelf(), !c.unlocked);
        if (c.unlocked) {
            ASSERT_EQ(posted->pairs.size(), 1u);
            EXPECT_EQ(posted->pairs[0], std::make_pair(4, 0));
        } else {
            EXPECT_TRUE(posted->pairs.empty());
            // The arc shows the share still owed, not the share paid: 2000 of 6000 left gives 120
            // degrees, 3000 gives 180.
            EXPECT_NEAR(Arc(*pad), 360.f * static_cast<float>(c.remainingAfter) / 6000.f, 1e-3f);
            EXPECT_EQ(pad->unlockTxt->text, GameConfig::FormatNumber(c.remainingAfter));
        }
        platform::Destroy(pad->gameObject());
        // The recorder goes too, so each case counts only its own posts.
        platform::Destroy(posted->gameObject());
        Step();
    }
}

TEST_F(UnlockRegionTest, LeavingKeepsThePartialPaymentAndSteppingOnAgainContinuesFromIt) {
    Profile().Money(6000);
    UnlockRegion* pad = Pad(4, 0, 6000);
    pad->OnTriggerEnter(playerCollider);
    // Half of the three seconds a full payment takes. The exact amount depends on the frames, so
    // only the bounds and the sum are checked.
    RunFor(1.5f);
    pad->OnTriggerExit(playerCollider);
    const int left = pad->remaining;
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 6000);
    EXPECT_EQ(Profile().GetFacilityRemain(4, 0), left);
    // What left the profile must equal what the pad received; with 2500 still to pay, the profile
    // would hold 2500.
    EXPECT_EQ(Profile().Money() + (6000 - left), 6000);  // nothing lost, nothing made
    RunFor(2.f);
    EXPECT_EQ(pad->remaining, left);
    pad->OnTriggerEnter(playerCollider);
    // Longer than the three seconds for a whole cost, so any smaller remainder is certainly paid
    // by then.
    RunFor(3.5f);
    EXPECT_EQ(pad->remaining, 0);
    EXPECT_EQ(Profile().Money(), 0);
}

TEST_F(UnlockRegionTest, ASecondEnterOrMoneySpentElsewhereNeverDrainsBelowWhatThereIs) {
    Profile().Money(3000);
    UnlockRegion* pad = Pad(4, 0, 6000);
    // 3000 of 6000 gives a payment of 1.5 s, so both the second enter and the spending below fall
    // inside it.
    pad->OnTriggerEnter(playerCollider);
    RunFor(0.3f);
    pad->OnTriggerEnter(playerCollider);  // without a leave in between
    RunFor(0.3f);
    Profile().Money(Profile().Money() - 200);  // spent on something else meanwhile
    int lowest = Profile().Money();
    // The money is read after each frame, since a dip below zero could be made good before the end
    // and stay unseen.
    for (int i = 0; i < 300; ++i) {
        Step();
        lowest = std::min(lowest, Profile().Money());
    }
    EXPECT_GE(lowest, 0);
    EXPECT_EQ(Profile().Money(), 0);
    // The payment was started for 3000, but 200 went elsewhere, so the pad may take only 2800 and
    // still asks for 3200.
    EXPECT_EQ(6000 - pad->remaining, 3000 - 200);  // the pad got exactly what was there
}

TEST_F(UnlockRegionTest, ThePadsOpenInTheUnlockOrderAndAlongTheRideRing) {
    struct Case {
        const char* name;
        GameEventType id;
        std::pair<int, int> posted;
        std::vector<std::pair<int, int>> opened;  // of the pads below, in their order
        bool hint;
    };
    // The pads start at -1, so they all could open. Posting (4, 0) opens the earlier pads up to
    // (5, 0), while (5, 0) opens only itself, (6, 0) and (5, 1). The order 2 pad at (4, 2) answers
    // to a staff hire at queue 0 alone.
    const std::vector<std::pair<int, int>> pads{{1, 0}, {0, 0}, {3, 0}, {1, 1}, {2, 1}, {4, 1}, {5, 0}, {6, 0}, {5, 1}, {4, 2}};
    const Case cases[] = {
        {"first run step", GameEventType::OnSlotUnlock, {-1, 0}, {{1, 0}}, true},
        {"the gate after the first ride", GameEventType::OnSlotUnlock, {1, 0}, {{1, 0}, {0, 0}}, true},
        {"ride 4 paid", GameEventType::OnSlotUnlock, {4, 0}, {{1, 0}, {0, 0}, {3, 0}, {1, 1}, {2, 1}, {4, 1}, {5, 0}}, true},
        {"ride 5 paid", GameEventType::OnSlotUnlock, {5, 0}, {{5, 0}, {6, 0}, {5, 1}}, true},
        {"a staff hire at queue 0", GameEventType::OnStaffHire, {4, 0}, {{4, 2}}, false},
        {"a staff hire at queue 2", GameEventType::OnStaffHire, {4, 2}, {}, false},
        {"a queue 1 unlock opens the next ride, never order 2", GameEventType::OnSlotUnlock, {4, 1}, {{5, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UnlockRegion*> made;
        for (const auto& [f, o] : pads) made.push_back(Pad(f, o, -1));
        EventManager::Instance()->PostNotifications(c.id, nullptr, c.posted);
        std::vector<std::pair<int, int>> opened;
        bool hinted = false;
        for (UnlockRegion* pad : made) {
            if (pad->remaining > 0) {
                opened.emplace_back(pad->facilityIdx, pad->orderIdx);
                EXPECT_EQ(pad->remaining, GameConfig::UnlockCost(pad->facilityIdx, pad->orderIdx));
                EXPECT_TRUE(pad->gameObject()->activeSelf());
            }
            hinted = hinted || pad->hinting();
        }
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(hinted, c.hint);
        // A second post of the same pair leaves an opened, partly paid pad as it is.
        for (UnlockRegion* pad : made) {
            // Stands for a partly paid pad. If the second post opened it again, remaining would
            // jump back to the full cost; pads still at -1 must not open late either.
            if (pad->remaining > 0) pad->remaining = 5;
        }
        EventManager::Instance()->PostNotifications(c.id, nullptr, c.posted);
        for (UnlockRegion* pad : made) EXPECT_NE(pad->remaining, GameConfig::UnlockCost(pad->facilityIdx, pad->orderIdx));
        // Hints are cancelled before their pads are destroyed, so none is left holding the
        // character when the next case begins.
        UnlockRegion::CancelAllTips();
        for (UnlockRegion* pad : made) platform::Destroy(pad->gameObject());
        Step();
    }
}

TEST_F(UnlockRegionTest, PayloadsThatAreNoPairChangeNothing) {
    // This is the pad that the pair (-1, 0) would open, so it is the first to react if a bad
    // payload were taken for a pair.
    UnlockRegion* pad = Pad(1, 0, -1);
    EventManager::Instance()->PostNotifications(GameEventType::OnSlotUnlock, nullptr, 7);
    EventManager::Instance()->PostNotifications(GameEventType::OnSlotUnlock, nullptr);
    EXPECT_EQ(pad->remaining, -1);
    EXPECT_FALSE(pad->gameObject()->activeSelf());
}

TEST_F(UnlockRegionTest, TheHintShowsThePadHoldsTheCharacterAndGivesItBackAfterTwoSeconds) {
    UnlockRegion* pad = Pad(1, 0, -1);
    EventManager::Instance()->PostNotifications(GameEventType::OnSlotUnlock, nullptr, std::make_pair(-1, 0));
    ASSERT_TRUE(pad->hinting());
    EXPECT_FALSE(player->enableMove);
    RunFor(1.05f);  // the camera's flight to the pad
    EXPECT_NEAR(camera->transform().position().x, pad->transform().position().x, 1e-3f);
    // Now 1.9 s into the hint and the character is still held; the next 0.2 s passes the
    // two-second mark and frees it.
    RunFor(0.85f);
    EXPECT_FALSE(player->enableMove);
    RunFor(0.2f);
    EXPECT_TRUE(player->enableMove);
    EXPECT_FALSE(pad->hinting());
}

TEST_F(UnlockRegionTest, AHintStillRunningWhenTheVisitEndsNeverMovesTheCameraOrFreesTheCharacter) {
    UnlockRegion* pad = Pad(1, 0, -1);
    EventManager::Instance()->PostNotifications(GameEventType::OnSlotUnlock, nullptr, std::make_pair(-1, 0));
    ASSERT_TRUE(pad->hinting());
    RunFor(0.5f);
    UnlockRegion::CancelAllTips();
    // Set by hand after the cancel, so a hint that is still alive would betray itself by switching
    // it back to true.
    player->enableMove = false;  // the bus level holds the character
    const platform::Vector3 busView{3.f, 40.f, 9.f};
    camera->transform().SetPosition(busView);
    // The hint had 1.5 s left, so three seconds covers both its camera flight and its release.
    RunFor(3.f);
    EXPECT_FALSE(player->enableMove);
    EXPECT_EQ(camera->transform().position(), busView);
}

TEST_F(UnlockRegionTest, ADestroyedPadStopsListeningAndItsPaymentStops) {
    Profile().Money(6000);
    UnlockRegion* pad = Pad(4, 0, 6000);
    UnlockRegion* waiting = Pad(1, 0, -1);
    pad->OnTriggerEnter(playerCollider);
    RunFor(0.5f);
    const int listeners = EventManager::Instance()->ListenerCount(GameEventType::OnSlotUnlock);
    platform::Destroy(pad->gameObject());
    platform::Destroy(waiting->gameObject());
    Step();
    const int money = Profile().Money();
    RunFor(3.f);
    EXPECT_EQ(Profile().Money(), money);
    // Two pads are gone but the count drops by one: just one of them was still listening for
    // OnSlotUnlock.
    EXPECT_EQ(EventManager::Instance()->ListenerCount(GameEventType::OnSlotUnlock), listeners - 1);
    // Nothing is checked afterwards; the post only has to get through without reaching a destroyed
    // pad.
    EventManager::Instance()->PostNotifications(GameEventType::OnSlotUnlock, nullptr, std::make_pair(-1, 0));
}

}  // namespace
}  // namespace game
