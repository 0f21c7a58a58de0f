/*
 * Drives staff posts and their hire pop-up with saved states, posted events and colliders, and
 * checks the figures, the profile and the money that result. A post made with -1 is not offered
 * yet, 0 is on offer and 1 is hired. An OnSlotUnlock or OnStaffHire pair moves a post from -1 to
 * 0, and UnlockStaff, a paid click or an ad reward moves it to 1. The profile, the event manager
 * and the pop-up are shared within a test, so the loops destroy their posts and step a frame
 * before the next case.
 */
#include <gtest/gtest.h>

#include "foundation/GameConfig.h"
#include "park/support/EconomyScene.h"

namespace game {
namespace {

using test::PairRecorder;

class SlotStaffTest : public test::EconomyTest {
protected:
    // Counts what hangs under staffNode, so it equals the number of hired figures only while
    // nothing else is parented there.
    int Figures(const SlotStaff& post) { return static_cast<int>(post.staffNode->transform().children().size()); }
};

TEST_F(SlotStaffTest, ASavedHireStandsAtOnceWithoutAnnouncingItself) {
    // Recording starts before the post exists; an announcement made while the saved state is
    // restored would otherwise be missed.
    PairRecorder* hires = Record(GameEventType::OnStaffHire);
    SlotStaff* post = Post(2, 1, 1);
    EXPECT_EQ(Figures(*post), 1);
    // The post's own object is off because there is nothing left to hire. The figure is counted
    // under staffNode all the same.
    EXPECT_FALSE(post->gameObject()->activeSelf());
    EXPECT_EQ(post->staffObject->tag(), "Conductor");
    EXPECT_TRUE(hires->pairs.empty());
}

TEST_F(SlotStaffTest, PostsAreOfferedByTheNextQueuesUnlockOrTheStaffBeforeThem) {
    // An unlock of queue q offers the post at q - 1 of the same facility: (5, 2) offers (5, 1). A
    // hire at queue 1 offers queue 2, while a hire at queue 0 offers nothing, so queue 1 waits for
    // the unlock of queue 2.
    struct Case {
        const char* name;
        GameEventType id;
        std::any payload;
        std::vector<std::pair<int, int>> offered;
    };
    // (4, 1) and (6, 2) belong to other facilities. They would turn up in offered if the facility
    // number were ignored.
    const std::vector<std::pair<int, int>> posts{{5, 0}, {5, 1}, {5, 2}, {4, 1}, {6, 2}};
    const Case cases[] = {
        {"queue 2 of facility 5 unlocked", GameEventType::OnSlotUnlock, std::make_pair(5, 2), {{5, 1}}},
        {"queue 1 of facility 5 unlocked", GameEventType::OnSlotUnlock, std::make_pair(5, 1), {{5, 0}}},
        {"staff hired at queue 1 of facility 5", GameEventType::OnStaffHire, std::make_pair(5, 1), {{5, 2}}},
        {"staff hired at queue 0", GameEventType::OnStaffHire, std::make_pair(5, 0), {}},
        {"a payload that is no pair", GameEventType::OnSlotUnlock, 12, {}},
        {"no payload", GameEventType::OnStaffHire, std::any{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SlotStaff*> made;
        for (const auto& [f, q] : posts) made.push_back(Post(f, q, -1));
        // The results are read without a Step in between, so listeners must have run by the time
        // the call returns.
        EventManager::Instance()->PostNotifications(c.id, nullptr, c.payload);
        std::vector<std::pair<int, int>> offered;
        for (SlotStaff* post : made) {
            if (post->staffState != 0) continue;
            offered.emplace_back(post->facilityIdx, post->queueIdx);
            EXPECT_TRUE(post->gameObject()->activeSelf());
            EXPECT_EQ(Profile().GetStaffState(post->facilityIdx, post->queueIdx), 0);
        }
        // The order counts in this comparison; offered is gathered in the order of posts.
        EXPECT_EQ(offered, c.offered);
        for (SlotStaff* post : made) platform::Destroy(post->gameObject());
        Step();
    }
}

TEST_F(SlotStaffTest, HiringSpawnsOneFigureThatServesTheQueueAndAnnouncesItOnce) {
    PairRecorder* hires = Record(GameEventType::OnStaffHire);
    SlotStaff* post = Post(2, 0, 0);
    post->UnlockStaff();
    // The repeated call must change nothing: no second figure, and no second pair for the
    // listeners that open the next post.
    post->UnlockStaff();
    EXPECT_EQ(Figures(*post), 1);
    EXPECT_EQ(Profile().GetStaffState(2, 0), 1);
    ASSERT_EQ(hires->pairs.size(), 1u);
    EXPECT_EQ(hires->pairs[0], std::make_pair(2, 0));
}

TEST_F(SlotStaffTest, AQueueIndexOutsideTheTablesIsLoggedAndThePostStaysHidden) {
    // The other posts in these tests use queues 0 to 2, so 3 is the first index past them. Asking
    // for state 0 must not bring the post into view.
    SlotStaff* post = Post(2, 3, 0);
    EXPECT_TRUE(Logged(platform::LogType::Error, "no staff post 2,3"));
    EXPECT_FALSE(post->gameObject()->activeSelf());
    // A hire at queue 2 is the nearest event below this post, and it must not wake it either.
    EventManager::Instance()->PostNotifications(GameEventType::OnStaffHire, nullptr, std::make_pair(2, 2));
    EXPECT_FALSE(post->gameObject()->activeSelf());
}

TEST_F(SlotStaffTest, OnlyThePlayerOpensTheHirePopUpAndItDoesEveryTime) {
    SlotStaff* post = Post(2, 0, 0);
    post->OnTriggerEnter(stranger);
    EXPECT_FALSE(pop->isOpen());
    // The second round enters again without an OnTriggerExit, so opening must not depend on having
    // seen the player leave.
    for (int visit = 0; visit < 2; ++visit) {
        post->OnTriggerEnter(playerCollider);
        EXPECT_TRUE(pop->isOpen());
        EXPECT_EQ(pop->staff.get(), post);
        pop->ClickClose();
        EXPECT_FALSE(pop->isOpen());
    }
}

// Facility 2, post 0 costs 8400.
TEST_F(SlotStaffTest, TheHirePopUpChargesThePriceOrOffersTheAdAndChecksTheMoneyAtTheClick) {
    // The table below is built on this price. If the configuration changes, the test stops here
    // instead of failing case by case.
    ASSERT_EQ(GameConfig::StaffPrice(2, 0), 8400);
    struct Case {
        const char* name;
        // Two amounts, because the money is looked at twice: Show picks the hire or the ad group,
        // and ClickHire checks again. With 9000 at show the price button appears, but with 100 at
        // the click nothing is bought and the pop-up stays open.
        int moneyAtShow, moneyAtClick;
        bool adShown, hired;
        int moneyAfter;
    };
    const Case cases[] = {
        {"exactly the price", 8400, 8400, false, true, 0},
        {"one short: the ad, no ad ready", 8399, 8399, true, false, 8399},
        {"spent before the click", 9000, 100, false, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotStaff* post = Post(2, 0, 0);
        Profile().Money(c.moneyAtShow);
        pop->Show(2, 0, post);
        EXPECT_EQ(pop->AdGroup->activeSelf(), c.adShown);
        EXPECT_EQ(pop->HireGroup->activeSelf(), !c.adShown);
        EXPECT_EQ(pop->ClickBtn->interactable, !c.adShown);  // no ads in this scene
        // The scene gives the pop-up no money label, so Show and ClickHire have to work without
        // one.
        EXPECT_EQ(pop->MoneyTxt.get(), nullptr);
        Profile().Money(c.moneyAtClick);
        pop->ClickHire();
        EXPECT_EQ(Profile().Money(), c.moneyAfter);
        EXPECT_EQ(post->staffState == 1, c.hired);
        EXPECT_EQ(pop->isOpen(), !c.hired);
        // After a successful hire the pop-up is closed already, so ClickClose must tolerate a
        // second close.
        pop->ClickClose();
        platform::Destroy(post->gameObject());
        Step();
    }
}

TEST_F(SlotStaffTest, TheAdRewardHiresWithoutTouchingTheMoney) {
    SlotStaff* post = Post(2, 0, 0);
    // Far below the price of 8400, so a hire that still checked or charged the money would fail
    // here.
    Profile().Money(10);
    pop->Show(2, 0, post);
    pop->OnHireAdRewarded();
    EXPECT_EQ(post->staffState, 1);
    EXPECT_EQ(Profile().Money(), 10);
    pop->OnHireAdRewarded();  // a late second reward has no post any more
    EXPECT_EQ(Figures(*post), 1);
}

TEST_F(SlotStaffTest, ThePopUpHidesTheCharacterOnlyWhileItIsOpen) {
    // Switching the object on and off without Show must not leave the character held. Only an
    // opened pop-up takes enableMove away, and its close gives it back.
    pop->gameObject()->SetActive(true);  // an authored active pop-up
    pop->gameObject()->SetActive(false);
    EXPECT_TRUE(player->enableMove);
    SlotStaff* post = Post(2, 0, 0);
    pop->Show(2, 0, post);
    EXPECT_FALSE(player->enableMove);
    pop->ClickClose();
    EXPECT_TRUE(player->enableMove);
    platform::Destroy(player->gameObject());
    Step();
    pop->Show(2, 0, post);  // no character: nothing to hide
    pop->ClickClose();
}

}  // namespace
}  // namespace game
