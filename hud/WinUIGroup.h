#pragma once
// The end-of-level panels of the bus journey: the fail panel with its try
// again, and after a won level either the plain win panel or the bus-unlock
// panel, whose picture of the next bus model fills by a quarter per won
// level; a full picture offers that model for a rewarded ad.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

namespace game {

class WinUIGroup : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kProgressStep = 0.25f;  // per won level
        static constexpr float kFillSpeed = 0.5f;      // per second
        static constexpr float kFullBar = 1.f;
        static constexpr float kRebuildDelay = 0.1f;   // seconds between removing and rebuilding
        static constexpr const char* kBusPicture = "UI/SwitchBus/bus";
    };

    // Scene settings.
    platform::Handle<platform::GameObject> winUI;
    platform::Handle<platform::GameObject> failUI;
    // Child 0 the whole picture, child 1 the same picture as a fill.
    platform::Handle<platform::GameObject> unlockBusUI;
    // Child 0 the get-bus ad button, child 1 "no thanks".
    platform::Handle<platform::GameObject> getBusPanelUI;
    platform::Handle<platform::GameObject> winNextBtn;
    platform::Handle<platform::GameObject> tryAgainbtn;
    platform::Handle<platform::GameObject> UnlockBusNextbtn;

    // Binds the buttons and hides the three panels.
    void OnCreate() override;

    void OpenOrCloseWin(bool show);
    void OpenOrCloseFail(bool show);
    void CloseWinToPark();
    void ClickGetUnlockBus();
    void OnUnlockBusAdRewarded();
    void ClickTryAgain();

    // The model whose picture the unlock panel showed when it opened; -1 before.
    int offeredModel() const { return offeredModel_; }

private:
    static void SetShown(const platform::Handle<platform::GameObject>& panel, bool shown);
    void OpenUnlockPanel(float progress);
    platform::Image* PictureImage(int child) const;
    platform::Routine FillUnlockProgress(platform::Handle<platform::Image> image, float target);
    platform::Routine RebuildScene(float delay);

    int offeredModel_ = -1;
};

}  // namespace game
