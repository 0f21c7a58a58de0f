#include "hud/BusGroup.h"

#include <string>

#include "foundation/NewProfile.h"
#include "platform/ui/Text.h"

namespace game {

platform::Handle<BusGroup> BusGroup::instance;

void BusGroup::OnCreate() {
    instance = this;
    SetShown(ReviveUI, false);
    SetShown(ResetUI, false);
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
