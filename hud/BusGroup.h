#pragma once
// The bus journey's HUD: the bus picker and its "tap and hold" hint, the
// reset button, the level progress slider, the revive banner, and the
// settings fold-out with the sound and vibration switches.
#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace game {

class BusGroup : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kSoundOnDb = 0.f;
        static constexpr float kSoundOffDb = -80.f;
        static constexpr float kFoldSeconds = 0.4f;
        static constexpr float kRebuildSeconds = 0.05f;
    };
    struct Names {
        static constexpr const char* kVolume = "volume";
        static constexpr const char* kRebuild = "RebuildScene";
    };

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
    platform::Handle<platform::GameObject> ShakeUI;   // child 0: the mark while vibration is on
    platform::Handle<platform::GameObject> SoundUI;   // child 0: the mark while sound is on
    platform::Handle<platform::GameObject> NewSetting;
    std::shared_ptr<platform::AudioMixer> AudioMixer;

    bool settingsOpen = false;

    void OnCreate() override;
    // The scene's references are set after creation: the buttons and the
    // folded settings are set up here.
    void OnStart() override;
    void OnDestroy() override;

    void ClickSettingIcon();
    void ToggleSettings();
    void ToggleSound();
    void ToggleVibration();
    void OpenBusWindow();
    void ClickReset();
    void ClickRevive();
    void OnReviveRewarded();

    void OpenOrCloseBus(bool open);
    void OpenOrCloseReset(bool open);
    // Showing it also writes the profile's level into its text.
    void OpenOrCloseSlider(bool open);
    // The fill of the progress bar, only while the slider is shown.
    void UpdeteSliderUI(float progress);
    void OpenAllUI(bool open);
    // The revive banner's button: a rewarded ad, then the revive of the bus
    // that crashed when the button was pressed (never of its replacement).

private:
    static void SetShown(const platform::Handle<platform::GameObject>& ui, bool shown);
    static void ShowMark(const platform::Handle<platform::GameObject>& ui, bool shown);
    void ApplySound(bool on);
};

}  // namespace game
