/*
 * Opens the end-of-journey panels for a chosen unlock progress, presses their buttons through the
 * click events, and checks which objects are active, what the profile holds and whether the park
 * flag is set. The fixture builds the scene first, hangs the panel group under it, and then has a
 * level built. Steps inside one test share the same profile and panels, so the looped tests set
 * the progress again before each pass. Profile accessors share one name for both directions: with
 * an argument they write, without one they read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads/support/AdsFixture.h"
#include "bus_journey/support/JourneyTest.h"
#include "foundation/NewProfile.h"
#include "hud/WinUIGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace game {
namespace {

using test::Child;

// The journey's "Main" with the three end panels in the child order the
// panels rely on, the bus pictures, and the scripted ads network.
class WinUIGroupTest : public test::JourneyTest {
protected:
    WinUIGroupTest() {
        test::RegisterTestTemplates();
        for (int k = 0; k < 9; ++k) {
            // Each picture has its own width, 200 + k, so the size alone tells which model was
            // shown: bus2 is 202 wide.
            platform::Resources::Register("UI/SwitchBus/bus" + std::to_string(k),
                                          std::make_shared<platform::Sprite>("bus" + std::to_string(k), platform::Color{},
                                                                             platform::Vector2{200.f + k, 100.f}));
        }
        BuildScene();
        platform::GameObject* group = Child(ui->gameObject()->transform(), "WinUIGroup");
        // Kept inactive while the fields are filled, so the component comes to life at
        // SetActive(true) below with its references in place.
        group->SetActive(false);
        panels = group->AddComponent<WinUIGroup>();
        panels->winUI = Child(group->transform(), "winUI");
        // This object and the other two assigned as next and try-again get no Button here, yet the
        // tests fetch one from them, so the group has to supply it.
        panels->winNextBtn = Child(panels->winUI->transform(), "next");
        panels->failUI = Child(group->transform(), "failUI");
        panels->tryAgainbtn = Child(panels->failUI->transform(), "tryAgain");
        panels->unlockBusUI = Child(group->transform(), "unlockBusUI");
        // No field hands whole, fill, getBus or noThanks to the group. It has to find them in the
        // hierarchy, so changing the order of creation can swap their roles.
        whole = Child(panels->unlockBusUI->transform(), "whole")->AddComponent<platform::Image>();
        fill = Child(panels->unlockBusUI->transform(), "fill")->AddComponent<platform::Image>();
        whole->gameObject()->AddComponent<platform::RectTransform>();
        fill->gameObject()->AddComponent<platform::RectTransform>();
        panels->UnlockBusNextbtn = Child(panels->unlockBusUI->transform(), "next");
        panels->getBusPanelUI = Child(panels->unlockBusUI->transform(), "offer");
        getBus = Child(panels->getBusPanelUI->transform(), "getBus")->AddComponent<platform::Button>();
        noThanks = Child(panels->getBusPanelUI->transform(), "noThanks")->AddComponent<platform::Button>();
        group->SetActive(true);
        ui->winUIGroup = panels;
        builder->CreatScene();
        Step();
    }

    NewProfile& Profile() { return *NewProfile::Instance(); }
    static void Click(platform::Button* b) { b->onClick.Invoke(); }
    // Runs frames for up to 5 seconds until a rewarded ad is ready. A timeout marks the test as
    // failed but still returns the controller.
    AdsContr* ReadyAds() {
        AdsContr* ads = rig.MakeController();
        EXPECT_TRUE(RunUntil([&] { return ads->RewardedAdsIsReady(); }, 5.f));
        return ads;
    }
    bool InPark() { return Profile().InPark(); }

    // As a member of the derived class, the rig is destroyed before the base destructor resets the
    // engine it refers to.
    test::AdsRig rig{*engine};
    WinUIGroup* panels = nullptr;
    platform::Image* whole = nullptr;
    platform::Image* fill = nullptr;
    platform::Button* getBus = nullptr;
    platform::Button* noThanks = nullptr;
};

TEST_F(WinUIGroupTest, ProgressChoosesThePanelThePictureAndTheOffer) {
    struct Case {
        float progress;
        bool plain;
        int model;
        float fillFrom;
        bool offer;
        float after;
    };
    // The whole part of the progress picks the model and the fraction is where the fill starts.
    // Each show adds 0.25, and the offer appears when that completes a bus: 1.75 starts at 0.75
    // and ends at 2.0. From 9.0 on no model is left, so the plain panel shows and the progress
    // stays.
    const Case cases[] = {{1.0f, false, 1, 0.f, false, 1.25f}, {1.75f, false, 1, 0.75f, true, 2.0f},
                          {2.0f, false, 2, 0.f, false, 2.25f}, {9.0f, true, -1, 0.f, false, 9.0f},
                          {12.5f, true, -1, 0.f, false, 12.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        Profile().GetBusUnlockProgress(c.progress);
        panels->OpenOrCloseWin(true);
        EXPECT_EQ(panels->winUI->activeSelf(), c.plain);
        EXPECT_EQ(panels->unlockBusUI->activeSelf(), !c.plain);
        if (!c.plain) {
            EXPECT_EQ(fill->sprite->name(), "bus" + std::to_string(c.model));
            EXPECT_EQ(whole->sprite, fill->sprite);
            EXPECT_FLOAT_EQ(fill->gameObject()->GetComponent<platform::RectTransform>()->sizeDelta.x, 200.f + c.model);
            EXPECT_NEAR(fill->fillAmount(), c.fillFrom, 0.02f);  // the fill has taken its first step
            EXPECT_EQ(panels->getBusPanelUI->activeSelf(), c.offer);
            EXPECT_EQ(panels->UnlockBusNextbtn->activeSelf(), !c.offer);
        }
        // Long enough for the fill to end, after which the raised progress can be read.
        RunFor(0.6f);
        EXPECT_FLOAT_EQ(Profile().GetBusUnlockProgress(), c.after);
        panels->OpenOrCloseWin(false);
        EXPECT_FALSE(panels->winUI->activeSelf());
        EXPECT_FALSE(panels->unlockBusUI->activeSelf());
    }
}

TEST_F(WinUIGroupTest, TheGetBusButtonFollowsTheAdReadinessAtShow) {
    Profile().GetBusUnlockProgress(1.75f);
    panels->OpenOrCloseWin(true);
    EXPECT_FALSE(getBus->interactable);  // no ads controller yet
    panels->OpenOrCloseWin(false);
    ReadyAds();
    // Another value ending in .75, so the offer comes up again on the second show, this time with
    // a controller that has an ad ready.
    Profile().GetBusUnlockProgress(2.75f);
    panels->OpenOrCloseWin(true);
    EXPECT_TRUE(getBus->interactable);
    EXPECT_TRUE(noThanks->IsInteractable());
}

TEST_F(WinUIGroupTest, TheRewardOwnsTheOfferedModelEvenForTheLastOne) {
    AdsContr* ads = ReadyAds();
    // The offer is for model 8, the whole part of 8.75. Once the fill ends the progress reads 9.0,
    // so working out the model at click time would give index 9 in a list of nine.
    Profile().GetBusUnlockProgress(8.75f);
    panels->OpenOrCloseWin(true);
    ASSERT_TRUE(panels->getBusPanelUI->activeSelf());
    RunFor(0.6f);  // the fill has ended: the progress reads 9.0, one past the last model
    EXPECT_FLOAT_EQ(Profile().GetBusUnlockProgress(), 9.0f);
    Click(getBus);
    RunFor(6.f);
    ASSERT_TRUE(rig.network->RequestClose());
    // The engine is paused while the ad is up, so the wait is for the pause to lift after the
    // close.
    ASSERT_TRUE(RunUntil([&] { return !engine->applicationPaused(); }, 2.f));
    Step();
    ASSERT_EQ(Profile().OwnBus().size(), 9u);
    EXPECT_EQ(Profile().OwnBus()[8], 1);
    EXPECT_EQ(Profile().OwnBus()[0], 1);
    EXPECT_FALSE(panels->unlockBusUI->activeSelf());
    EXPECT_TRUE(InPark());
    // Stored at once: a profile read back from the store has it.
    EXPECT_NE(slate.store->GetString(NewProfile::saveKey).find("[1,0,0,0,0,0,0,0,1]"), std::string::npos);
    (void)ads;
}

TEST_F(WinUIGroupTest, EveryWayOutLeadsToTheParkOnce) {
    auto next = [&]() { return panels->winNextBtn->GetComponent<platform::Button>(); };
    auto unlockNext = [&]() { return panels->UnlockBusNextbtn->GetComponent<platform::Button>(); };
    const std::vector<std::pair<float, std::function<platform::Button*()>>> cases{
        {9.f, next}, {1.f, unlockNext}, {1.75f, [&] { return noThanks; }}};
    // No frame runs between opening and clicking, so the 1.75 case leaves while its fill is still
    // under way.
    for (const auto& [progress, button] : cases) {
        SCOPED_TRACE(progress);
        Profile().InPark(false);
        Profile().GetBusUnlockProgress(progress);
        panels->OpenOrCloseWin(true);
        ASSERT_NE(button(), nullptr);
        Click(button());
        EXPECT_TRUE(InPark());
        EXPECT_FALSE(panels->winUI->activeSelf());
        EXPECT_FALSE(panels->unlockBusUI->activeSelf());
        // Cleared again so that a second exit would show itself by setting the flag.
        Profile().InPark(false);
        panels->CloseWinToPark();  // a second way out of the same panel does nothing
        EXPECT_FALSE(InPark());
    }
}

TEST_F(WinUIGroupTest, TryAgainHidesAtOnceAndRebuildsALittleLater) {
    panels->OpenOrCloseFail(true);
    hud->OpenOrCloseReset(true);
    hud->ReviveUI->SetActive(true);  // a revive offer left from the run
    Click(panels->tryAgainbtn->GetComponent<platform::Button>());
    EXPECT_FALSE(panels->failUI->activeSelf());
    EXPECT_FALSE(hud->ResetUI->activeSelf());
    EXPECT_FALSE(hud->ReviveUI->activeSelf());
    // After one frame the old bus is gone and the new one is not there yet; currentBus is null in
    // this gap, and the next 0.12 seconds must end it.
    Step();
    EXPECT_EQ(builder->currentBus(), nullptr);
    RunFor(0.12f);
    EXPECT_NE(builder->currentBus(), nullptr);
    EXPECT_TRUE(busCamera->enabled());
}

}  // namespace
}  // namespace game
