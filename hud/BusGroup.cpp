#include "hud/BusGroup.h"

#include <string>

#include "ads/AdsContr.h"
#include "bus_journey/Bus.h"
#include "foundation/NewProfile.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

platform::Handle<BusGroup> BusGroup::instance;

void BusGroup::OnCreate() {
    instance = this;
    SetShown(ReviveUI, false);
    SetShown(ResetUI, false);
}

void BusGroup::OnStart() {
    platform::GameObject* banner = ReviveUI.get();
    auto* button = banner ? banner->GetComponentInChildren<platform::Button>(true) : nullptr;
    if (!button) return;
    platform::Handle<BusGroup> self(this);
    button->onClick.AddListener([self] {
        if (BusGroup* hud = self.get()) hud->ReviveClicked();
    });
}

void BusGroup::ReviveClicked() {
    platform::Handle<Bus> crashed = Bus::Instance;
    Bus* bus = crashed.get();
    if (!bus || !bus->isCrashed) {
        platform::Log::Warning("BusGroup: revive pressed without a crashed bus");
        SetShown(ReviveUI, false);
        return;
    }
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (!ads) {
        platform::Log::Warning("BusGroup: no ads controller for the revive");
        return;
    }
    platform::Handle<BusGroup> self(this);
    ads->ShowRewardedAd(AdsContr::RewardType::Revive, [self, crashed] {
        if (BusGroup* hud = self.get()) SetShown(hud->ReviveUI, false);
        // Gone or replaced meanwhile: the reward brings nothing back.
        if (Bus* target = crashed.get(); target && target->isCrashed) target->ReviveAds();
    });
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

void BusGroup::SetShown(const platform::Handle<platform::GameObject>& ui, bool shown) {
    if (platform::GameObject* go = ui.get()) go->SetActive(shown);
}

}  // namespace game
