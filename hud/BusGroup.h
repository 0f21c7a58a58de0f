#pragma once
// The bus journey's HUD, as far as the journey drives it: the bus picker and
// its "tap and hold" hint, the reset button, the level progress slider and
// the revive banner. The settings fold-out, the sound and vibration switches
// and the button handlers are still to come.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace game {

class BusGroup : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    // The most recently created bus HUD (none once it is gone).
    static platform::Handle<BusGroup> instance;

    // Scene settings.
    platform::Handle<platform::GameObject> SettingIconUI;
    platform::Handle<platform::GameObject> BusUI;
    platform::Handle<platform::GameObject> StapToStart;
    platform::Handle<platform::GameObject> ResetUI;
    platform::Handle<platform::GameObject> SliderUI;  // holds a text child with the level number
    platform::Handle<platform::GameObject> ReviveUI;
    platform::Handle<platform::Image> ImagprogressBar;

    void OnCreate() override;
    void OnStart() override;

    void OpenOrCloseBus(bool open);
    void OpenOrCloseReset(bool open);
    // Showing it also writes the profile's level into its text.
    void OpenOrCloseSlider(bool open);
    // The fill of the progress bar, only while the slider is shown.
    void UpdeteSliderUI(float progress);
    void OpenAllUI(bool open);
    // The revive banner's button: a rewarded ad, then the revive of the bus
    // that crashed when the button was pressed (never of its replacement).
    void ReviveClicked();

private:
    static void SetShown(const platform::Handle<platform::GameObject>& ui, bool shown);
};

}  // namespace game
