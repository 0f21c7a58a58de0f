/*
 * Shows the panels at the end of a bus level and leads from them to the park or to a new try. A
 * win opens the plain panel or the unlock panel, where a routine fills the picture and then adds a
 * quarter to the stored progress. When the bar will be full, an ad offer replaces the next button,
 * and offeredModel_ carries the model from that moment to the reward. The win buttons and the
 * reward leave through CloseWinToPark; a retry removes the scene and rebuilds it after a short
 * wait.
 */
#include "hud/WinUIGroup.h"

#include <cmath>
#include <vector>

#include "ads/AdsContr.h"
#include "bus_journey/BusManager.h"
#include "bus_journey/Camera_Bus.h"
#include "bus_journey/JourneyLinks.h"
#include "foundation/GAMEManager.h"
#include "foundation/NewProfile.h"
#include "foundation/NewSoundManager.h"
#include "hud/BusGroup.h"
#include "hud/HudButtons.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace game {
namespace {

struct PanelLog {
    static constexpr const char* kWinShown = "win panel shown";
    static constexpr const char* kFailShown = "fail panel shown";
};

// Gives null for an empty handle or too few children, so callers can skip what the scene lacks;
// index is expected to be 0 or more.
platform::GameObject* ChildOf(const platform::Handle<platform::GameObject>& parent, int index) {
    platform::GameObject* go = parent.get();
    if (!go || go->transform().childCount() <= index) return nullptr;
    return go->transform().GetChild(index)->gameObject();
}

BusManager* Builder() {
    GAMEManager* registry = JourneyLinks::Registry();
    return registry ? registry->BusManager() : nullptr;
}

void ToPark() {
    if (BusManager* builder = Builder()) builder->ToggleSceneToPark();
}

}  // namespace

void WinUIGroup::OnCreate() {
    BindClick(winNextBtn, this, &WinUIGroup::CloseWinToPark);
    BindClick(UnlockBusNextbtn, this, &WinUIGroup::CloseWinToPark);
    if (platform::GameObject* noThanks = ChildOf(getBusPanelUI, 1)) BindClick(noThanks, this, &WinUIGroup::CloseWinToPark);
    if (platform::GameObject* getBus = ChildOf(getBusPanelUI, 0)) BindClick(getBus, this, &WinUIGroup::ClickGetUnlockBus);
    BindClick(tryAgainbtn, this, &WinUIGroup::ClickTryAgain);
    SetShown(winUI, false);
    SetShown(failUI, false);
    SetShown(unlockBusUI, false);
}


void WinUIGroup::SetShown(const platform::Handle<platform::GameObject>& panel, bool shown) {
    if (platform::GameObject* go = panel.get()) go->SetActive(shown);
}

void WinUIGroup::OpenOrCloseFail(bool show) {
    SetShown(failUI, show);
    if (show) platform::Log::Info(PanelLog::kFailShown);
}

void WinUIGroup::OpenOrCloseWin(bool show) {
    NewProfile* profile = NewProfile::Instance();
    const float p = profile ? profile->GetBusUnlockProgress() : 0.f;
    const int n = profile ? static_cast<int>(profile->OwnBus().size()) : 0;
    platform::GameObject* unlock = unlockBusUI.get();
    // The fill can raise the progress to the model count while the unlock panel is up. With four
    // models, 3.75 becomes 4, and closing must still reach that panel, hence the test of whether
    // it is open.
    const bool unlockOpen = unlock && unlock->activeSelf();
    if ((p >= static_cast<float>(n) && !unlockOpen) || !unlock) {
        SetShown(winUI, show);
        if (show) platform::Log::Info(PanelLog::kWinShown);
        return;
    }
    unlock->SetActive(show);
    if (!show) return;
    platform::Log::Info(PanelLog::kWinShown);
    OpenUnlockPanel(p);
}

platform::Image* WinUIGroup::PictureImage(int child) const {
    platform::GameObject* go = ChildOf(unlockBusUI, child);
    return go ? go->GetComponent<platform::Image>() : nullptr;
}

void WinUIGroup::OpenUnlockPanel(float progress) {
    // Splits the progress into model and fill: 2.75 gives model 2 with the bar at 0.75. One more
    // quarter reaches 1, so the offer appears; at 2.5 the bar goes to 0.75 and the next button
    // stays. Quarters are exact in float, so the comparison with the full bar needs no tolerance.
    const float frac = std::fmod(progress, Constants::kFullBar);
    const int k = static_cast<int>(progress - frac);
    offeredModel_ = k;  // the reward owns this model, whatever the progress reads later
    auto sprite = platform::Resources::Load<platform::Sprite>(Constants::kBusPicture + std::to_string(k));
    for (int child : {0, 1}) {
        platform::Image* image = PictureImage(child);
        if (!image) continue;
        image->sprite = sprite;
        if (sprite && sprite->size) {
            if (auto* rect = image->gameObject()->GetComponent<platform::RectTransform>()) rect->sizeDelta = *sprite->size;
        }
    }
    platform::Image* fill = PictureImage(1);
    if (fill) {
        fill->SetFillAmount(frac);
        StartRoutine(FillUnlockProgress(fill, frac + Constants::kProgressStep));
    }
    const bool completes = frac + Constants::kProgressStep >= Constants::kFullBar;
    SetShown(UnlockBusNextbtn, !completes);
    SetShown(getBusPanelUI, completes);
    if (!completes) return;
    // Readiness is read once, when the offer is shown.
    if (platform::GameObject* getBus = ChildOf(getBusPanelUI, 0)) {
        AdsContr* ads = AdsContr::INSTANCE.get();
        if (auto* button = getBus->GetComponent<platform::Button>()) button->interactable = ads && ads->RewardedAdsIsReady();
    }
}

platform::Routine WinUIGroup::FillUnlockProgress(platform::Handle<platform::Image> image, float target) {
    for (;;) {
        // The image is looked up again every frame because it may be destroyed between frames. A
        // quarter at 0.5 per second takes about half a second.
        platform::Image* img = image.get();
        if (!img) co_return;
        if (img->fillAmount() < target) {
            img->SetFillAmount(img->fillAmount() + platform::Time::deltaTime() * Constants::kFillSpeed);
            co_await platform::NextFrame{};
            continue;
        }
        if (NewProfile* profile = NewProfile::Instance()) {
            // The progress is read afresh and written only after the fill is done. From 2.75 it
            // becomes 3, so with more than three models the next unlock panel starts model 3 at an
            // empty bar.
            profile->GetBusUnlockProgress(profile->GetBusUnlockProgress() + Constants::kProgressStep);
        }
        co_return;
    }
}

void WinUIGroup::CloseWinToPark() {
    platform::GameObject* win = winUI.get();
    platform::GameObject* unlock = unlockBusUI.get();
    // Only an open panel leads to the park, so two ways out never switch twice.
    if (!(win && win->activeSelf()) && !(unlock && unlock->activeSelf())) return;
    // The panel is closed before the switch, so a second click finds none open and returns.
    OpenOrCloseWin(false);
    ToPark();
}

void WinUIGroup::ClickGetUnlockBus() {
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (!ads) {
        platform::Log::Warning("WinUIGroup: no ads controller; no bus offer");
        return;
    }
    platform::Handle<WinUIGroup> self(this);
    ads->ShowRewardedAd(AdsContr::RewardType::GetItem, [self] {
        if (WinUIGroup* panels = self.get()) panels->OnUnlockBusAdRewarded();
    });
}

void WinUIGroup::OnUnlockBusAdRewarded() {
    NewProfile* profile = NewProfile::Instance();
    if (profile) {
        // A copy is changed and handed back whole through the profile's setter.
        std::vector<int> owned = profile->OwnBus();
        if (offeredModel_ >= 0 && offeredModel_ < static_cast<int>(owned.size())) {
            owned[static_cast<size_t>(offeredModel_)] = 1;
            profile->OwnBus(std::move(owned));  // stored at once
        } else {
            platform::Log::Warning("WinUIGroup: no offered bus model to own");
        }
    }
    if (NewSoundManager* sound = NewSoundManager::Instance()) sound->PlayAudioSFX(SoundNames::unlocked, SoundNames::kFullVolume);
    CloseWinToPark();
}

void WinUIGroup::ClickTryAgain() {
    OpenOrCloseFail(false);
    if (BusGroup* hud = BusGroup::instance.get()) {
        hud->OpenOrCloseReset(false);
        // A revive offer left from the failed run must not stay over the new level.
        if (platform::GameObject* revive = hud->ReviveUI.get()) revive->SetActive(false);
    }
    BusManager* builder = Builder();
    if (!builder) return;
    // The old scene is removed now, and the routine builds the new one 0.1 seconds later.
    builder->RemoveScene();
    StartRoutine(RebuildScene(Constants::kRebuildDelay));
}

platform::Routine WinUIGroup::RebuildScene(float delay) {
    co_await platform::WaitSeconds{delay};
    // The builder is looked up again, since it may be gone after the wait.
    BusManager* builder = Builder();
    if (!builder) co_return;
    Camera_Bus* camera = builder->CameraBus();
    // The camera is switched off while the scene is built; without the second call it would stay
    // off.
    if (camera) camera->SetEnabled(false);
    builder->CreatScene();
    if (camera) camera->SetEnabled(true);
}

}  // namespace game
