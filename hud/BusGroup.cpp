/*
 * Wires the journey HUD's buttons to their handlers and shows or hides its pieces. OnCreate
 * publishes the instance, and OnStart binds the clicks and brings the fold-out and both marks in
 * line with the stored settings. Two handlers reach far outside the HUD: reset tears the level
 * down and builds it again after a short wait, and revive goes through a rewarded ad to the
 * crashed bus. Unset scene objects are skipped silently, while a missing builder, ads controller
 * or selection window is logged.
 */
#include "hud/BusGroup.h"

#include <string>

#include "ads/AdsContr.h"
#include "bus_journey/Bus.h"
#include "bus_journey/BusManager.h"
#include "bus_journey/Camera_Bus.h"
#include "bus_journey/JourneyLinks.h"
#include "bus_journey/JourneyState.h"
#include "foundation/GameUserSettings.h"
#include "foundation/NewProfile.h"
#include "foundation/RegistryLinks.h"
#include "hud/SwithplayBusGroup.h"
#include "hud/WinUIGroup.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "hud/HudButtons.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace game {

platform::Handle<BusGroup> BusGroup::instance;

void BusGroup::OnCreate() {
    instance = this;
    SetShown(ReviveUI, false);
    SetShown(ResetUI, false);
}

void BusGroup::OnStart() {
    BindClick(SettingIconUI, this, &BusGroup::ClickSettingIcon);
    BindClick(ShakeUI, this, &BusGroup::ToggleVibration);
    BindClick(SoundUI, this, &BusGroup::ToggleSound);
    BindClick(BusUI, this, &BusGroup::OpenBusWindow);
    BindClick(ResetUI, this, &BusGroup::ClickReset);
    BindClick(ReviveUI, this, &BusGroup::ClickRevive);
    SetShown(ReviveUI, false);
    SetShown(ResetUI, false);
    NewProfile* profile = NewProfile::Instance();
    // In the park there is no bus to pick, so the picker and its hint start hidden.
    if (profile && profile->InPark()) OpenOrCloseBus(false);
    // Zero scale is the folded state that matches settingsOpen being false, so the first opening
    // grows from nothing.
    if (platform::GameObject* panel = NewSetting.get()) panel->transform().SetLocalScale(platform::Vector3(0.f));
    GameUserSettings* settings = GameUserSettings::Instance();
    // Sets the mixer as well as the mark; with no settings object the sound counts as off.
    ApplySound(settings && settings->Voice());
    // The mark shows the stored switch from the start, as the sound mark does.
    ShowMark(ShakeUI, settings && settings->Vibration());
}

void BusGroup::OnDestroy() {
    // A newer HUD may already have taken the slot, and its entry must survive the end of the old
    // one.
    if (instance.get() == this) instance = nullptr;
}

void BusGroup::OpenOrCloseBus(bool open) {
    SetShown(BusUI, open);
    SetShown(StapToStart, open);
}

void BusGroup::OpenOrCloseReset(bool open) { SetShown(ResetUI, open); }

void BusGroup::OpenOrCloseSlider(bool open) {
    SetShown(SliderUI, open);
    platform::GameObject* slider = SliderUI.get();
    if (!open || !slider) return;
    // The search includes inactive children, so a label that is switched off still gets the level.
    auto* label = slider->GetComponentInChildren<platform::Text>(true);
    NewProfile* profile = NewProfile::Instance();
    if (label && profile) label->text = std::to_string(profile->Level());
}

void BusGroup::UpdeteSliderUI(float progress) {
    platform::GameObject* slider = SliderUI.get();
    platform::Image* bar = ImagprogressBar.get();
    if (slider && slider->activeSelf() && bar) bar->SetFillAmount(progress);
}

void BusGroup::OpenAllUI(bool open) { SetShown(SettingIconUI, open); }

// The advertising id identifies the user for good: it is never shown nor
// logged as an error, at most noted in a development build.
void BusGroup::ClickSettingIcon() {
    if (platform::Application::isDevelopmentBuild()) {
        if (AdsContr* ads = AdsContr::INSTANCE.get()) {
            platform::Log::Info(ads->GetGAID().empty() ? "settings: no advertising id" : "settings: advertising id known");
        }
    }
    ToggleSettings();
}

void BusGroup::ToggleSettings() {
    settingsOpen = !settingsOpen;
    platform::GameObject* panel = NewSetting.get();
    if (!panel) return;
    platform::Transform& t = panel->transform();
    platform::Tweens::Kill(t);  // the opposite fold would otherwise finish after this one
    if (settingsOpen) {
        panel->SetActive(true);
        platform::Tweens::Scale(t, 1.f, Constants::kFoldSeconds);
        return;
    }
    // The panel stays active until it has shrunk to nothing; switching it off now would cut the
    // fold short. The handle covers a panel destroyed in the meantime.
    platform::Handle<platform::GameObject> held = panel;
    platform::Tweens::Scale(t, 0.f, Constants::kFoldSeconds).OnComplete([held] {
        if (platform::GameObject* p = held.get()) p->SetActive(false);
    });
}

void BusGroup::ToggleSound() {
    GameUserSettings* settings = GameUserSettings::Instance();
    // With nowhere to store the switch, the press changes neither the mixer nor the mark.
    if (!settings) return;
    const bool on = !settings->Voice();
    ApplySound(on);
    settings->Voice(on);
}

void BusGroup::ApplySound(bool on) {
    // The values are decibels: 0 leaves the level as it is and -80 is practically silent. Without
    // a mixer only the mark changes.
    if (AudioMixer) AudioMixer->SetFloat(Names::kVolume, on ? Constants::kSoundOnDb : Constants::kSoundOffDb);
    ShowMark(SoundUI, on);
}

void BusGroup::ToggleVibration() {
    GameUserSettings* settings = GameUserSettings::Instance();
    if (!settings) return;
    const bool on = !settings->Vibration();
    settings->Vibration(on);
    ShowMark(ShakeUI, on);
}

// The bus is halted only for a window that clears the flag again on closing.
void BusGroup::OpenBusWindow() {
    SwithplayBusGroup* window = RegistryLinks::Panel(&MainScene::swithplayBusGroup);
    if (!window) {
        platform::Log::Warning("BusGroup: no bus selection window to open");
        return;
    }
    JourneyState::isHalted = true;
    window->OpenOrCloseWindow(true);
}

void BusGroup::ClickReset() {
    SetShown(ResetUI, false);
    // A banner or fail panel of the old level has nothing to act on any more.
    SetShown(ReviveUI, false);
    if (WinUIGroup* panels = JourneyLinks::EndPanels()) panels->OpenOrCloseFail(false);
    BusManager* builder = JourneyLinks::Builder();
    if (!builder) {
        platform::Log::Warning("BusGroup: no level builder to reset");
        return;
    }
    // Only the removal happens now; the new scene is built kRebuildSeconds later. Cancelling the
    // pending call first means that two quick presses still lead to one build.
    builder->RemoveScene();
    CancelInvoke(Names::kRebuild);
    Invoke(Names::kRebuild, [this] {
        // Looked up again, since the builder may have gone during the wait.
        BusManager* b = JourneyLinks::Builder();
        if (!b) return;
        Camera_Bus* camera = b->CameraBus();
        // The camera is off while the scene is built and comes back on once the new level is
        // complete.
        if (camera) camera->SetEnabled(false);
        b->CreatScene();
        if (camera) camera->SetEnabled(true);
    }, Constants::kRebuildSeconds);
    // The journey's sound takes over from the park's.
    builder->OpenOrCloseAudioSource(true);
    if (Park* park = ParkLinks::Park()) park->OpenOrCloseAudioSource(false);
}

// The revive acts only on the bus that crashed when the banner was pressed.
void BusGroup::ClickRevive() {
    platform::Handle<Bus> crashed = Bus::Instance;
    Bus* bus = crashed.get();
    if (!bus || !bus->isCrashed) {
        platform::Log::Warning("BusGroup: revive pressed without a crashed bus");
        // A banner without a crashed bus is stale, so it is taken down.
        SetShown(ReviveUI, false);
        return;
    }
    AdsContr* ads = AdsContr::INSTANCE.get();
    // The banner stays up in this case, because the crash is still there and the player can press
    // again.
    if (!ads) {
        platform::Log::Warning("BusGroup: no ads controller for the revive");
        return;
    }
    platform::Handle<BusGroup> self = this;
    ads->ShowRewardedAd(AdsContr::RewardType::Revive, [self, crashed] {
        // The HUD and the bus are checked separately: the bus is still revived if the HUD has
        // gone, and the banner still goes if the bus has.
        if (BusGroup* hud = self.get()) hud->OnReviveRewarded();
        // Gone or replaced meanwhile: the reward brings nothing back.
        if (Bus* target = crashed.get(); target && target->isCrashed) target->ReviveAds();
    });
}

// Without a live crashed bus the banner only goes.
void BusGroup::OnReviveRewarded() { SetShown(ReviveUI, false); }

void BusGroup::SetShown(const platform::Handle<platform::GameObject>& ui, bool shown) {
    if (platform::GameObject* go = ui.get()) go->SetActive(shown);
}

// Switches just the first child, so the button itself stays visible; an object without children is
// left alone.
void BusGroup::ShowMark(const platform::Handle<platform::GameObject>& ui, bool shown) {
    platform::GameObject* go = ui.get();
    if (go && go->transform().childCount() > 0) go->transform().GetChild(0)->gameObject()->SetActive(shown);
}


}  // namespace game
