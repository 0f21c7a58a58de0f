/*
 * Tests the balloon store from the saved count to the visitor who walks off with a balloon. The
 * count in the profile is rebuilt as a rack at the start, pumping and grants add to it, serving
 * takes from it, and the tests keep checking rack and profile against each other. An empty rack
 * makes the store refuse a queue's head and offer the pumping game on the panel. The game adds
 * balloons until the rack is at capacity, and racking a balloon or ending the game retries the
 * queues that have a checker. The saved count must be set before PostStart, which reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "park/LoopAutoplayBalloons.h"
#include "park/support/BalloonScene.h"
#include "platform/core/Time.h"

namespace game {
namespace {

using test::BalloonEventLog;

class BalloonStoreTest : public test::BalloonScene {
protected:
    NewProfile& Profile() { return *NewProfile::Instance(); }
    // The panel object also carries the game and end layers, so it being active is not enough: the
    // button layer has to be on as well.
    bool Offered() const { return panel->gameObject()->activeSelf() && panel->btnLayer->activeSelf(); }
    // The payload's type has to suit the event: OnBalloonAdd is posted with an int,
    // PlayBalloonGame with an empty payload.
    void Post(GameEventType id, std::any payload = {}) { EventManager::Instance()->PostNotifications(id, nullptr, payload); }
    // Starts the game from the panel and waits out the pump's pause.
    void Play() {
        panel->ClickPlayBalloonBtn();
        RunFor(0.6f);
    }
    // A plain balloon has no texture offset and a colour from the palette. A patterned one is told
    // apart by its offset.
    static bool Plain(const Balloon* b) {
        const auto& p = Balloon::palette;
        return b->material->GetTextureOffset(platform::Material::kMainTex) == platform::Vector2(0.f) &&
               std::find(p.begin(), p.end(), b->material->color) != p.end();
    }
};

TEST_F(BalloonStoreTest, TheStartRebuildsAPlainRackFromTheSavedCountBeforeAStaffedQueueAsksWhetherToOffer) {
    struct Case {
        int saved;
        bool inPark;
        bool offered;
    } cases[] = {{2, true, false}, {0, true, true}, {0, false, false}, {-4, true, true}};
    // Two saved balloons fill the rack, so nothing is offered. With none saved, the offer depends
    // on being in the park. A saved -4 has to give an empty rack, just as 0 does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Profile().GameBalloonCount(c.saved);
        Profile().InPark(c.inPark);
        BalloonStore* s = Store();
        // Staffed before PostStart, because the question whether to offer is asked during the
        // start.
        StaffedFromTheStart(0);
        PostStart();
        EXPECT_EQ(Offered(), c.offered) << "only during a visit and only while the rack is below capacity";
        ASSERT_EQ(s->RackSize(), std::max(c.saved, 0));
        for (const auto& b : s->rack) {
            EXPECT_TRUE(Plain(b.get()));
            EXPECT_EQ(b->transform().parent(), &s->balloonNode->transform());
            EXPECT_EQ(b->_linerender->GetPosition(0), s->balloonNode->transform().position()) << "the string hangs from the rack";
            EXPECT_TRUE(b->_linerender->gameObject()->activeSelf());
        }
        EXPECT_FALSE(pumper->gameObject()->activeSelf());
        panel->HideBalloon();
        // Removed at once, so that the next case starts with a single store and a hidden panel.
        platform::DestroyImmediate(s->gameObject());
    }
}

TEST_F(BalloonStoreTest, OneBalloonPumpedThroughTouchZeroFillsARackOfOneAndShowsTheEnd) {
    Profile().GameBalloonCount(1);
    BalloonStore* s = Store();
    PostStart();
    panel->ShowBalloon();
    panel->ClickPlayBalloonBtn();
    EXPECT_FALSE(player->enableMove);
    // One balloon of two: 1 / 2 = 0.5.
    EXPECT_NEAR(panel->imgbar->fillAmount(), 0.5f, 1e-5f);
    ASSERT_TRUE(pumper->gameObject()->activeSelf());
    Strokes(1);  // within the pause: nothing moves
    EXPECT_FLOAT_EQ(OnPump()->transform().localScale().x, Balloon::Constants::kPumpScale);
    RunFor(0.5f);
    EXPECT_TRUE(pumper->pumping);

    // Downward movement only brings the stick to its lower end at -1. The scale and the push flag
    // stay as they were, since only upward movement pumps.
    Drag({-250.f, -250.f});  // down: no air
    EXPECT_FLOAT_EQ(OnPump()->transform().localScale().x, Balloon::Constants::kPumpScale);
    EXPECT_FLOAT_EQ(pumper->stickBody->transform().localPosition().y, -1.f);
    EXPECT_FALSE(pumper->pushPlayed);
    // The pieces add up to 250 upwards, which adds 0.25 to the starting scale of 0.1. The zero in
    // the middle must not cut the push in two.
    Drag({100.f, 0.f, 150.f});  // up, pausing on the way: one push
    EXPECT_TRUE(pumper->pushPlayed);
    EXPECT_NEAR(OnPump()->transform().localScale().x, 0.1f + 0.25f, 1e-4f);
    // From 0.35 the first 250 gives 0.6 at the top. The way down adds nothing, and the next 500
    // upwards would reach 1.1, past the full size of 1, so the balloon is racked.
    Drag({250.f, -250.f, -250.f, 250.f, 250.f});  // to the top, down, and up again: full
    Lift();
    EXPECT_EQ(s->RackSize(), 2);
    EXPECT_EQ(Profile().GameBalloonCount(), 2);
    EXPECT_FALSE(pumper->gameObject()->activeSelf());
    EXPECT_TRUE(panel->endLayer->activeSelf());
    EXPECT_FALSE(panel->gameLayer->activeSelf());
    RunFor(0.6f);
    // Read after a wait because the bar moves to its new value over time.
    EXPECT_FLOAT_EQ(panel->imgbar->fillAmount(), 1.f);
    const Balloon* racked = s->rack.back().get();
    EXPECT_FLOAT_EQ(racked->transform().localScale().x, 1.f);
    platform::Vector3 p = racked->transform().localPosition();
    EXPECT_TRUE(p.x >= -1.2f && p.x <= 0.9f && p.y >= 0.85f && p.y <= 1.76f && p.z >= -0.48f && p.z <= 1.1f);
    // A dot product of 1 between unit vectors means they point the same way: the balloon's up axis
    // runs from the rack's node through the balloon.
    EXPECT_NEAR(glm::dot(racked->transform().up(), glm::normalize(racked->transform().position() - s->balloonNode->transform().position())),
                1.f, 1e-3f)
        << "it hangs away from the anchor";
    EXPECT_EQ(racked->_linerender->GetPosition(1), racked->transform().position());
}

TEST_F(BalloonStoreTest, FromAnEmptyRackTheNextBalloonGoesOnAtOnceAndASecondStartIsIgnored) {
    Profile().GameBalloonCount(0);
    BalloonStore* s = Store();
    PostStart();
    Play();
    // Posted while a balloon is already on the pump. A start that was not ignored would leave two
    // there.
    Post(GameEventType::PlayBalloonGame);
    EXPECT_EQ(LiveOnPump(), 1) << "one balloon on the pump";
    // Two strokes fill one balloon: 0.1 plus 0.5 for each stroke passes 1.
    Strokes(2);
    EXPECT_EQ(s->RackSize(), 1);
    EXPECT_TRUE(pumper->pumping) << "no new pause between balloons";
    ASSERT_NE(OnPump(), nullptr);
    EXPECT_FLOAT_EQ(OnPump()->transform().localScale().x, Balloon::Constants::kPumpScale);
    EXPECT_FALSE(panel->endLayer->activeSelf());
    Strokes(2);
    EXPECT_EQ(s->RackSize(), 2);
    EXPECT_TRUE(panel->endLayer->activeSelf());
}

TEST_F(BalloonStoreTest, QuittingLosesAHalfBlownBalloonAndAPendingStartNeverReadsInput) {
    Profile().GameBalloonCount(0);
    Store();
    PostStart();
    panel->ShowBalloon();
    panel->ClickPlayBalloonBtn();
    // Still inside the pump's pause of half a second, so the delayed start is pending when Quit is
    // called.
    RunFor(0.2f);
    panel->Quit();  // inside the pump's pause
    Step();
    EXPECT_FALSE(pumper->gameObject()->activeSelf());
    EXPECT_EQ(LiveOnPump(), 0);
    // Longer than what was left of the pause, so a start that had not been cancelled would have
    // set pumping by now.
    RunFor(1.1f);
    EXPECT_FALSE(pumper->pumping) << "the delayed start was cancelled";
    EXPECT_TRUE(player->enableMove) << "the character is back once the camera has flown back";
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    Play();
    // One stroke brings the scale to about 0.6: clearly blown up, but short of the 1 at which a
    // balloon is racked and counted.
    Strokes(1);
    ASSERT_GT(OnPump()->transform().localScale().x, 0.5f);
    panel->Quit();
    Step();
    EXPECT_EQ(Profile().GameBalloonCount(), 0) << "a balloon not yet full counts for nothing";
    EXPECT_EQ(LiveOnPump(), 0);
}

TEST_F(BalloonStoreTest, TheAdGrantAddsPatternedBalloonsAndCountsBelowOneChangeNothing) {
    Profile().GameBalloonCount(1);
    BalloonStore* s = Store();
    PostStart();
    for (int n : {0, -3}) Post(GameEventType::OnBalloonAdd, n);
    EXPECT_EQ(s->RackSize(), 1);
    EXPECT_EQ(Profile().GameBalloonCount(), 1);
    // One and ten make 11, far above the capacity at which the game ends, so a grant is not cut
    // down to it.
    Post(GameEventType::OnBalloonAdd, 10);
    ASSERT_EQ(s->RackSize(), 11);
    EXPECT_EQ(Profile().GameBalloonCount(), 11);
    // A grant may mix both kinds. Each balloon must be wholly plain or wholly patterned, and at
    // least one has to be patterned.
    int patterned = 0;
    for (const auto& b : s->rack) {
        platform::Vector2 tile = b->material->GetTextureOffset(platform::Material::kMainTex);
        if (tile == platform::Vector2(0.f)) {
            EXPECT_TRUE(Plain(b.get()));
            continue;
        }
        ++patterned;
        EXPECT_EQ(b->material->color, Balloon::Constants::kPatternTint);
        EXPECT_TRUE(std::find(Balloon::vipTileX.begin(), Balloon::vipTileX.end(), tile.x) != Balloon::vipTileX.end());
        EXPECT_TRUE(std::find(Balloon::vipTileY.begin(), Balloon::vipTileY.end(), tile.y) != Balloon::vipTileY.end());
    }
    EXPECT_GT(patterned, 0);
    // Compared by pointer: with a shared material, recolouring one balloon would recolour the
    // other.
    EXPECT_NE(s->rack[1]->material, s->rack[2]->material) << "each balloon owns its material";
}

TEST_F(BalloonStoreTest, VisitorsTakeTheOldestBalloonsAndOnceTheRackIsEmptyTheHeadIsRefusedAndTheGameOffered) {
    Profile().GameBalloonCount(1);
    BalloonStore* s = Store();
    PostStart();
    Post(GameEventType::OnBalloonAdd, 1);
    // Holding the shared pointer keeps the material alive after its balloon has left the rack, so
    // the comparison below is valid.
    std::shared_ptr<platform::Material> oldest = s->rack.front()->material;
    Tourist* first = Visitor(platform::Vec3::zero);
    // The visitor's balloon needs a renderer to take the material. Only the first visitor gets
    // one, as only its material is checked.
    auto* carried = first->balloon->AddComponent<platform::MeshRenderer>();
    Tourist* second = Visitor(platform::Vec3::zero);
    Tourist* third = Visitor(platform::Vec3::zero);
    s->GiveItem(first);
    s->GiveItem(second);
    s->GiveItem(third);  // the rack is empty: nothing, the payment stands
    EXPECT_TRUE(first->HasBalloon());
    EXPECT_EQ(carried->material, oldest) << "the oldest balloon, dressed on the visitor";
    EXPECT_TRUE(second->HasBalloon());
    EXPECT_FALSE(third->HasBalloon());
    EXPECT_EQ(Profile().GameBalloonCount(), 0);
    EXPECT_FALSE(s->CheckAllow());
    Open(*storeFacility);
    // The rack is empty by now, so this head is refused on arrival, and the refusal is what brings
    // up the offer.
    Standing(storeFacility->paths[0], 0);
    EXPECT_EQ(storeFacility->paths[0]->InService(), nullptr) << "refused";
    EXPECT_TRUE(Offered());
}

TEST_F(BalloonStoreTest, EveryStaffedStoreQueueIsServedAgainAfterRackingAndAfterTheGameEnds) {
    Profile().GameBalloonCount(0);
    BalloonStore* s = Store(3);
    PostStart();
    Open(*storeFacility);  // staffed queues: refused heads wait
    SlotPath* second = storeFacility->paths[1];
    SlotPath* third = storeFacility->paths[2];
    // Cleared after Open, so the queue is open and has a head but nobody to serve it. Its passing
    // flag, remembered below, must not be touched by the retries.
    third->checkPerson = nullptr;  // a queue nobody serves
    Tourist* waiting = Standing(second, 0);
    Tourist* unserved = Standing(third, 0);
    ASSERT_EQ(second->InService(), nullptr);
    bool thirdPassing = third->passing;

    Play();
    Strokes(2);  // one balloon racked: the second queue's head is served from it
    EXPECT_EQ(second->InService(), waiting);
    EXPECT_EQ(third->InService(), nullptr);
    EXPECT_EQ(third->passing, thirdPassing);
    RunUntil([&] { return waiting->HasBalloon(); }, 5.f);
    EXPECT_TRUE(waiting->HasBalloon());

    // Lets the service finish, so that the rack is empty again and the next head is refused like
    // the one before.
    RunFor(1.f);
    ASSERT_EQ(s->RackSize(), 0) << "the racked balloon was taken";
    Tourist* next = Standing(second, 0);
    Post(GameEventType::OnBalloonAdd, 1);
    EXPECT_EQ(second->InService(), nullptr) << "no retry on the grant alone";
    // One granted balloon is on the rack and nothing has retried the queue yet, so any service
    // seen after this comes from the game's end.
    panel->Quit();
    EXPECT_EQ(second->InService(), next) << "the game's end retries every queue with a checker";
    EXPECT_EQ(third->InService(), nullptr);
    EXPECT_FALSE(unserved->HasBalloon());
}

TEST_F(BalloonStoreTest, TheServeThatFollowsTheGamesEndDoesNotOfferAgainAndNoOfferOutlivesTheVisit) {
    Profile().GameBalloonCount(0);
    Store();
    PostStart();
    Open(*storeFacility);
    Standing(storeFacility->paths[0], 0);
    ASSERT_TRUE(Offered());
    // Ending the game retries the queue while the rack is still empty, so the head is refused once
    // more. That refusal must not reopen the panel just dismissed. The passing flag shows that the
    // retry did take place.
    panel->Quit();
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "dismissed";
    EXPECT_TRUE(storeFacility->paths[0]->passing);
    storeFacility->paths[0]->StartPass();  // a later serve offers again
    EXPECT_TRUE(Offered());
    park->EndPark();
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the offer ends with the visit";
}

TEST_F(BalloonStoreTest, AVisitorWithABalloonNeverQueuesAtTheStoreAndTheAutoplayRefillsTheRack) {
    Profile().GameBalloonCount(2);
    BalloonStore* s = Store();
    PostStart();
    Open(*storeFacility);
    SlotPath* path = storeFacility->paths[0];
    Tourist* carrying = Visitor(test::ParkLayout::kCentre);
    carrying->GetBalloon(nullptr);
    park->centerTourists.emplace_back(carrying);
    // The visitor is a real candidate for the call only if it is both listed and on the centre's
    // path. Otherwise it would be passed over for that reason and not for its balloon.
    carrying->currentPath = centre;
    park->CallToQuene(path);
    // A called visitor joins at the last place, so that is where a wrong call would show.
    EXPECT_EQ(path->At(path->places.size() - 1), nullptr) << "the one with a balloon stays in the crowd";

    for (int i = 0; i < 3; ++i) {  // three visitors pass; the third finds the rack empty
        Standing(path, 0);
        RunFor(3.f);
    }
    EXPECT_EQ(s->RackSize(), 0);
    ASSERT_TRUE(Offered());
    panel->ClickPlayBalloonBtn();  // this scene's panel has no layout to tap
    LoopAutoplayBalloons autoplay;
    // Autoplay is stepped by hand on each pass and decides for itself when to drag. The end layer
    // appears once the rack is full.
    bool done = RunUntil([&] {
        autoplay.Step(pointer, platform::Time::unscaledTime());
        return panel->endLayer->activeSelf();
    }, 20.f);
    ASSERT_TRUE(done);
    EXPECT_EQ(s->RackSize(), s->capacity);
    panel->Quit();
    autoplay.Step(pointer, platform::Time::unscaledTime());
    RunFor(3.f);  // a head served from a freshly racked balloon has paid
    // Not exactly two: a waiting head may be served from a freshly racked balloon, and then more
    // are needed to fill the rack.
    EXPECT_GE(autoplay.pumped(), 2);
    // An opening line, one line for each balloon and a closing line, so two balloons give four.
    // The closing line needs the Step after Quit.
    ASSERT_EQ(autoplay.report().size(), 2u + static_cast<size_t>(autoplay.pumped()));
    EXPECT_EQ(autoplay.report().front(), "autoplay: pumping balloons at the store");
    EXPECT_EQ(autoplay.report()[1], "autoplay: balloon 1 racked");
    EXPECT_EQ(autoplay.report().back(), "autoplay: pumped " + std::to_string(autoplay.pumped()) + " balloons");
    EXPECT_EQ(Profile().GameBalloonCount(), s->RackSize());
}

}  // namespace
}  // namespace game
