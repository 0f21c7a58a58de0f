/*
 * Calls the HUD methods behind the buttons and checks the sound and vibration switches, the
 * folding settings panel, the reset and the revive banner. The fixture adds the switch nodes, a
 * mixer and the end panels to a built scene but creates no level, so tests that need a bus call
 * CreatScene themselves. Settings live in the shared GameUserSettings: OnStart reads them into the
 * HUD and the toggles write them back, so stored values must be set before OnStart.
 */
#include <gtest/gtest.h>

#include "bus_journey/support/JourneyTest.h"
#include "foundation/GameUserSettings.h"
#include "hud/BusGroup.h"
#include "hud/WinUIGroup.h"
#include "platform/audio/AudioMixer.h"

namespace game {
namespace {

using test::Child;

class BusHudTest : public test::JourneyTest {
protected:
    BusHudTest() {
        test::RegisterTestTemplates();
        BuildScene();
        platform::GameObject* hudObject = hud->gameObject();
        hud->ShakeUI = Child(hudObject->transform(), "ShakeUI");
        // The mark has to be the first child of its switch: Mark reads child 0, whose active state
        // shows whether the setting is on.
        Child(hud->ShakeUI->transform(), "mark");
        hud->SoundUI = Child(hudObject->transform(), "SoundUI");
        Child(hud->SoundUI->transform(), "mark");
        hud->NewSetting = Child(hudObject->transform(), "NewSetting");
        mixer = platform::AudioMixer::Create("Main");
        hud->AudioMixer = mixer;
        platform::GameObject* panelsObject = Child(ui->transform(), "WinUIGroup");
        // Kept inactive until failUI is assigned, so the group is never active with that field
        // empty.
        panelsObject->SetActive(false);
        panels = panelsObject->AddComponent<WinUIGroup>();
        panels->failUI = Child(panelsObject->transform(), "failUI");
        panelsObject->SetActive(true);
        ui->winUIGroup = panels;
    }

    float Volume() const {
        // Starts at a value that neither state uses, so a volume that was never written matches
        // neither 0 nor -80.
        float db = 1.f;
        mixer->GetFloat("volume", db);
        return db;
    }
    bool Mark(const platform::Handle<platform::GameObject>& sw) const {
        return sw->transform().GetChild(0)->gameObject()->activeSelf();
    }

    std::shared_ptr<platform::AudioMixer> mixer;
    WinUIGroup* panels = nullptr;
};

TEST_F(BusHudTest, TheSwitchesStartFromTheStoredSettingsAndFlipThem) {
    struct Case {
        bool sound, vibration;
    };
    // The two settings start opposite to each other, so a switch wired to the wrong one would be
    // caught.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.sound);
        GameUserSettings::Instance()->Voice(c.sound);
        GameUserSettings::Instance()->Vibration(c.vibration);
        hud->OnStart();
        // In decibels 0 leaves the sound unchanged and -80 is practically silent.
        EXPECT_EQ(Volume(), c.sound ? 0.f : -80.f);
        EXPECT_EQ(Mark(hud->SoundUI), c.sound);
        EXPECT_EQ(Mark(hud->ShakeUI), c.vibration);
        hud->ToggleSound();
        hud->ToggleVibration();
        EXPECT_EQ(Volume(), c.sound ? -80.f : 0.f);
        EXPECT_EQ(Mark(hud->SoundUI), !c.sound);
        EXPECT_EQ(Mark(hud->ShakeUI), !c.vibration);
        EXPECT_EQ(GameUserSettings::Instance()->Voice(), !c.sound);
        EXPECT_EQ(GameUserSettings::Instance()->Vibration(), !c.vibration);
    }
}

TEST_F(BusHudTest, TheSettingsFoldOutAndTwoQuickClicksEndFoldedInWithoutTheAdvertisingIdShown) {
    Step();
    platform::GameObject* panel = hud->NewSetting.get();
    hud->ClickSettingIcon();
    RunFor(0.5f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NEAR(panel->transform().localScale().x, 1.f, 1e-3f);
    // From open, three clicks 0.1 s apart mean close, open, close. The last one decides, so a fold
    // still running must not switch the panel back on or leave it half scaled.
    hud->ClickSettingIcon();
    RunFor(0.1f);
    hud->ClickSettingIcon();
    RunFor(0.1f);
    hud->ClickSettingIcon();  // the opposite fold starts over the running one
    RunFor(0.6f);
    EXPECT_FALSE(hud->settingsOpen);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_NEAR(panel->transform().localScale().x, 0.f, 1e-3f);
    EXPECT_FALSE(Logged(platform::LogType::Error, "GAID"));
    // The check above covers errors; this one searches the collected log lines of whatever type.
    for (const test::LogLine& l : lines) EXPECT_EQ(l.text.find("GAID:"), std::string::npos);
}

TEST_F(BusHudTest, ResetHidesTheButtonTheBannerAndTheFailPanelAndRebuildsTheLevel) {
    builder->CreatScene();
    Step();
    // All three are shown first, so that hiding them is a real change.
    hud->OpenOrCloseReset(true);
    hud->ReviveUI->SetActive(true);
    panels->OpenOrCloseFail(true);
    hud->ClickReset();
    EXPECT_FALSE(hud->ResetUI->activeSelf());
    EXPECT_FALSE(hud->ReviveUI->activeSelf());
    EXPECT_FALSE(panels->failUI->activeSelf());
    // The old level is gone as soon as the click returns, and the new one follows within the next
    // 0.1 s. Code that runs in between must cope with a null line.
    EXPECT_EQ(builder->currentLine(), nullptr);
    RunFor(0.1f);
    EXPECT_NE(builder->currentLine(), nullptr);
    EXPECT_TRUE(busCamera->enabled());
}

TEST_F(BusHudTest, TheReviveRewardWithoutABusOnlyHidesTheBanner) {
    // No level has been created here, so the reward finds no bus to revive.
    Step();
    hud->ReviveUI->SetActive(true);
    hud->OnReviveRewarded();
    EXPECT_FALSE(hud->ReviveUI->activeSelf());
}

TEST_F(BusHudTest, TheStaticInstanceGoesWithTheHud) {
    EXPECT_EQ(BusGroup::instance.get(), hud);
    platform::Destroy(hud->gameObject());
    // The destruction completes in this step; afterwards the static handle must read as null and
    // not point at a dead HUD.
    Step();
    EXPECT_EQ(BusGroup::instance.get(), nullptr);
}

}  // namespace
}  // namespace game
