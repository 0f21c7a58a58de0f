/*
 * Drives the bus selection window from the HUD and checks what it shows, what the profile keeps
 * and whether the bus is held. A test builds the window, opens it through the HUD, pages or
 * clicks, then reads the outcome back from the window's objects, the profile singleton and its
 * stored text, and the journey's builder. The marks shown depend on the profile at the time, so
 * tests edit it before opening. ExpectClosed gathers the state that a closing has to leave behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/support/AdsFixture.h"
#include "bus_journey/support/JourneyTest.h"
#include "foundation/NewProfile.h"
#include "hud/SwithplayBusGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace game {
namespace {

using test::Child;

enum class Mark { InUse, Use, Get, Locked, None };

// The journey's "Main" with the bus selection window, pictures for models 0
// to 8 (of their own sizes) and a bus template for each.
class SwithplayBusGroupTest : public test::JourneyTest {
protected:
    SwithplayBusGroupTest() {
        test::RegisterTestTemplates();
        // Each sprite is one unit wider than the one before, so model 8 is 308 wide. A picture
        // shown at a size left over from another model is therefore caught.
        for (int k = 0; k < 9; ++k) {
            platform::Resources::Register("UI/SwitchBus/bus" + std::to_string(k),
                                          std::make_shared<platform::Sprite>("bus" + std::to_string(k), platform::Color{},
                                                                             platform::Vector2{300.f + k, 200.f}));
            platform::Resources::RegisterPrefab("Prefabs/Bus/" + std::to_string(k), test::BuildTestBus);
        }
        BuildScene();
    }

    // Built the way the scene builds it: settings first, then creation.
    SwithplayBusGroup* BuildWindow(bool marksShown = false) {
        platform::GameObject* group = Child(ui->gameObject()->transform(), "SwithplayBusGroup");
        // Inactive before AddComponent, so creation waits for the SetActive(true) below, when the
        // handles are already filled in.
        group->SetActive(false);
        auto* w = group->AddComponent<SwithplayBusGroup>();
        platform::GameObject* node = Child(group->transform(), "windowNode");
        w->windowNode = node;
        w->closeBtn = Child(node->transform(), "closeBtn");
        w->leftBtn = Child(node->transform(), "leftBtn");
        w->rightBtn = Child(node->transform(), "rightBtn");
        w->useImgeBtn = Child(node->transform(), "useImgeBtn");
        w->getBusBtn = Child(node->transform(), "getBusBtn");
        w->useingText = Child(node->transform(), "useingText");
        w->noUnLock = Child(node->transform(), "noUnLock");
        platform::GameObject* picture = Child(node->transform(), "showBusImg");
        picture->AddComponent<platform::RectTransform>();
        w->showBusImg = picture->AddComponent<platform::Image>();
        // With marksShown the four marks start active, which lets a test see that creation itself
        // hides them. The default starts them hidden and would not show that.
        for (auto* mark : {&w->useingText, &w->useImgeBtn, &w->getBusBtn, &w->noUnLock}) (*mark)->SetActive(marksShown);
        node->SetActive(false);
        group->SetActive(true);
        // The HUD reaches the window through this field. While it is unset, OpenBusWindow only
        // logs a warning.
        ui->swithplayBusGroup = w;
        return w;
    }

    NewProfile& Profile() { return *NewProfile::Instance(); }
    static void Click(const platform::Handle<platform::GameObject>& go) {
        go->GetComponent<platform::Button>()->onClick.Invoke();
    }
    // Looks at each mark's own active flag, not at its parents', so a mark left on beneath a
    // closed windowNode still counts. If two are on, the later one in the table is returned and
    // the expectation fails the test.
    Mark Shown() const {
        const std::pair<const platform::Handle<platform::GameObject>*, Mark> marks[] = {
            {&window->useingText, Mark::InUse}, {&window->useImgeBtn, Mark::Use},
            {&window->getBusBtn, Mark::Get}, {&window->noUnLock, Mark::Locked}};
        Mark found = Mark::None;
        int count = 0;
        for (const auto& [go, mark] : marks) {
            if ((*go)->activeSelf()) {
                found = mark;
                ++count;
            }
        }
        EXPECT_LE(count, 1) << "one mark at a time";
        return found;
    }
    std::string Picture() const { return window->showBusImg->sprite ? window->showBusImg->sprite->name() : ""; }
    bool Black() const { return window->showBusImg->color == SwithplayBusGroup::Constants::kLocked; }
    // What a closing must leave: node off, no mark, the tint reset and the halt lifted. The tint
    // matters because the next opening draws on the same image.
    void ExpectClosed() const {
        EXPECT_FALSE(window->windowNode->activeSelf());
        EXPECT_EQ(Shown(), Mark::None);
        EXPECT_FALSE(Black());
        EXPECT_FALSE(JourneyState::isHalted);
    }
    void OpenFromTheHud() {
        hud->OpenBusWindow();
        EXPECT_TRUE(JourneyState::isHalted);
        EXPECT_TRUE(window->windowNode->activeSelf());
    }

    // Null until a test assigns BuildWindow's result. The helpers above use it unchecked, so build
    // before calling them.
    SwithplayBusGroup* window = nullptr;
};

// Relies on the profile a fresh fixture gives: model 0 owned and in use, model 1 there to get,
// models 2 and 8 locked.
TEST_F(SwithplayBusGroupTest, ANewProfilePagesThroughInUseGetLockedAndWrapsBothWays) {
    window = BuildWindow();
    OpenFromTheHud();
    struct Step {
        int page;  // +1 next, -1 previous, 0 as opened
        int model;
        Mark mark;
        bool black;
    };
    // The path is 0, 1, 2, back to 1 and 0, then one step back wraps to 8 and one forward wraps to
    // 0. Returning from locked 2 to 1 also shows that the black tint is taken off again.
    const Step steps[] = {{0, 0, Mark::InUse, false},  {+1, 1, Mark::Get, false},   {+1, 2, Mark::Locked, true},
                          {-1, 1, Mark::Get, false},   {-1, 0, Mark::InUse, false}, {-1, 8, Mark::Locked, true},
                          {+1, 0, Mark::InUse, false}};
    for (const Step& s : steps) {
        if (s.page > 0) window->ShowNextBus();
        if (s.page < 0) window->ShowPrevBus();
        SCOPED_TRACE(s.model);
        EXPECT_EQ(window->shownModelId, s.model);
        EXPECT_EQ(Shown(), s.mark);
        EXPECT_EQ(Black(), s.black);
        EXPECT_EQ(Picture(), "bus" + std::to_string(s.model));
        EXPECT_FLOAT_EQ(window->showBusImg->gameObject()->GetComponent<platform::RectTransform>()->sizeDelta.x,
                        300.f + s.model);  // the picture's own size
    }
    // The arrows are the window's buttons.
    Click(window->rightBtn);
    Click(window->rightBtn);
    // The steps ended at model 0, so two clicks on the right arrow give 2.
    EXPECT_EQ(window->shownModelId, 2);
    EXPECT_TRUE(JourneyState::isHalted) << "paging keeps the bus frozen";
}

TEST_F(SwithplayBusGroupTest, UsingAnOwnedModelPutsItsBusAtTheStartOfTheRoad) {
    // OwnBus returns a reference, so this marks model 3 as owned in the profile itself, where 1
    // means owned.
    Profile().OwnBus()[3] = 1;
    Profile().GetBusUnlockProgress(5.f);
    window = BuildWindow();
    builder->CreatScene();
    Step();
    const platform::Vector3 start = builder->currentBus()->transform().position();
    pointer.PressButton();
    RunFor(1.5f);
    pointer.ReleaseButton();
    platform::GameObject* driven = builder->currentBus();
    // The bus has to have left the start first. Otherwise the distance check further down would
    // also pass for a bus put where the old one stood.
    ASSERT_GT(glm::distance(driven->transform().position(), start), 1.f);

    OpenFromTheHud();
    for (int i = 0; i < 3; ++i) window->ShowNextBus();
    EXPECT_EQ(Shown(), Mark::Use);
    Click(window->useImgeBtn);
    EXPECT_EQ(Profile().useBusModelId(), 3);
    EXPECT_NE(slate.store->GetString(NewProfile::saveKey).find("\"BusModelId\":3"), std::string::npos);
    Step();
    ASSERT_NE(builder->currentBus(), nullptr);
    // Two separate claims: a different object has replaced the driven bus, and it stands at the
    // start point recorded before the drive.
    EXPECT_NE(builder->currentBus(), driven);
    EXPECT_LT(glm::distance(builder->currentBus()->transform().position(), start), 1e-3f);
    ExpectClosed();
    // Reopening starts at the model in use.
    window->ShowNextBus();
    // The call just before pages while the window is closed. Finding 3 after opening shows that
    // the index is taken from the model in use, not from where paging left it.
    OpenFromTheHud();
    EXPECT_EQ(window->shownModelId, 3);
    EXPECT_EQ(Shown(), Mark::InUse);
}

// Takes a rewarded ad through its whole course: ready, clicked, played, closed, application
// resumed. Only then are ownership, use, the saved text and the new bus checked.
TEST_F(SwithplayBusGroupTest, GettingAModelByAnAdOwnsItUsesItAndReplacesTheBus) {
    test::AdsRig rig{*engine};
    AdsContr* ads = rig.MakeController();
    ASSERT_TRUE(RunUntil([&] { return ads->RewardedAdsIsReady(); }, 5.f));
    window = BuildWindow();
    builder->CreatScene();
    Step();
    platform::GameObject* before = builder->currentBus();
    OpenFromTheHud();
    window->ShowNextBus();
    ASSERT_EQ(Shown(), Mark::Get);
    Click(window->getBusBtn);
    // The ad gets six seconds before it is asked to close. If the request is turned down, the
    // assertion ends the test, since no grant could be expected.
    RunFor(6.f);
    ASSERT_TRUE(rig.network->RequestClose());
    ASSERT_TRUE(RunUntil([&] { return !engine->applicationPaused(); }, 2.f));
    Step();
    EXPECT_EQ(Profile().OwnBus()[1], 1);
    EXPECT_EQ(Profile().useBusModelId(), 1);
    // Nine entries, one for each model: the first was owned from the beginning and the second was
    // added by the ad.
    EXPECT_NE(slate.store->GetString(NewProfile::saveKey).find("\"OwnBus\":[1,1,0,0,0,0,0,0,0]"), std::string::npos);
    EXPECT_NE(builder->currentBus(), before);
    ExpectClosed();
}

// Way 0 closes with the button while the picture is still black, so closing itself has to reset
// the tint. Way 1 pages from 2 back to 0 and closes by using the model already in use.
TEST_F(SwithplayBusGroupTest, EveryWayOfClosingReleasesTheBusAndClearsTheMarks) {
    window = BuildWindow();
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        OpenFromTheHud();
        window->ShowNextBus();
        window->ShowNextBus();  // locked: a black picture
        ASSERT_TRUE(Black());
        if (way == 0) {
            Click(window->closeBtn);
        } else {
            window->ShowPrevBus();
            window->ShowPrevBus();
            // Model 0 shows the in-use mark and not the Use button, so the method is called
            // directly.
            window->ClickUseBus();  // model 0, already in use
        }
        ExpectClosed();
    }
}

TEST_F(SwithplayBusGroupTest, MarksAreClearedAtCreationAndAMissingPictureLeavesTheImageEmpty) {
    window = BuildWindow(/*marksShown=*/true);
    EXPECT_EQ(Shown(), Mark::None);
    Profile().OwnBus(std::vector<int>(12, 0));  // a stored record with more models than pictures
    Profile().OwnBus()[0] = 1;
    OpenFromTheHud();
    // Asserted first so that the null sprite below means the picture was cleared, not that none
    // had been set.
    ASSERT_EQ(Picture(), "bus0");
    // With twelve models, three steps back from 0 go through 11 and 10 to 9. Pictures exist only
    // for 0 to 8, so none of the three has one.
    for (int i = 0; i < 3; ++i) window->ShowPrevBus();
    EXPECT_EQ(window->shownModelId, 9);
    EXPECT_EQ(window->showBusImg->sprite, nullptr) << "not the last model's picture";
    EXPECT_EQ(Shown(), Mark::Locked);
}

// Stored data decides every index: a model in use, or a reward, outside the
// profile's list reads nothing past its end and writes nothing there.
TEST_F(SwithplayBusGroupTest, StoredIndexesOutsideTheModelListAreCheckedNotTrusted) {
    struct Case {
        int stored;
        std::vector<int> owned;
        int opensAt;
        Mark mark;
    };
    // With three models, 42 and -3 are no valid index: the window opens at 0 and offers Use,
    // because model 0 is owned but is not the stored one. The stored 2 is valid and opens as in
    // use.
    const Case cases[] = {{42, {1, 0, 0}, 0, Mark::Use}, {-3, {1, 1, 0}, 0, Mark::Use}, {2, {1, 0, 1}, 2, Mark::InUse}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Profile().useBusModelId(c.stored);
        Profile().OwnBus(c.owned);
        Profile().GetBusUnlockProgress(2.f);
        // Built in the first case and reopened in the later ones, so each opening has to take its
        // model from the profile anew.
        if (!window) window = BuildWindow();
        OpenFromTheHud();
        EXPECT_EQ(window->shownModelId, c.opensAt);
        EXPECT_EQ(Shown(), c.mark);
        window->ShowPrevBus();
        // From 0 a step back wraps to 2, and from 2 it goes to 1.
        EXPECT_EQ(window->shownModelId, c.opensAt == 0 ? 2 : 1);  // three models, wherever it started
        // The list has indexes 0 to 2, so 7 is turned down with a warning. The window still
        // closes, and neither the list nor the stored index changes, not even a stored 42.
        window->OnBusAdRewarded(7);  // a reward for a model the profile does not have
        EXPECT_EQ(Profile().OwnBus(), c.owned);
        EXPECT_EQ(Profile().useBusModelId(), c.stored);
        EXPECT_TRUE(Logged(platform::LogType::Warning, "no bus model 7 in the profile"));
        ExpectClosed();
    }
}

// With an empty list there is no size to wrap by and no entry to read, so the index stays 0 and no
// mark is shown. ClickUseBus still has to close the window and must not grow the list.
TEST_F(SwithplayBusGroupTest, WithNoModelsPagingDoesNothing) {
    Profile().OwnBus(std::vector<int>{});
    window = BuildWindow();
    OpenFromTheHud();
    window->ShowNextBus();
    window->ShowPrevBus();
    EXPECT_EQ(window->shownModelId, 0);
    EXPECT_EQ(Shown(), Mark::None);
    window->ClickUseBus();
    EXPECT_TRUE(Profile().OwnBus().empty());
    ExpectClosed();
}

// Holding the bus without a window would leave nothing on screen to release it, so the first call
// must not set the halt. Once the window exists, the HUD's own button opens it.
TEST_F(SwithplayBusGroupTest, TheBusButtonWithoutAWindowLeavesTheBusFree) {
    hud->OpenBusWindow();
    EXPECT_FALSE(JourneyState::isHalted);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "no bus selection window"));
    window = BuildWindow();
    hud->OnStart();  // binds the HUD's buttons
    hud->BusUI->GetComponent<platform::Button>()->onClick.Invoke();
    EXPECT_TRUE(JourneyState::isHalted);
    EXPECT_TRUE(window->windowNode->activeSelf());
}

}  // namespace
}  // namespace game
