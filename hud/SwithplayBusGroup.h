#pragma once
// The bus selection window: pages through the bus models one at a time with
// each model's picture and one mark: in use, use (owned), get (a rewarded
// ad; available but not owned) or locked (a black silhouette). Using or
// getting a model replaces the bus at the start of the road; every way of
// closing releases the halted journey. The model count is the length of the
// profile's OwnBus; every index into it, and the stored model in use, comes
// from stored data and is checked before it is read or written.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace game {

class SwithplayBusGroup : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr int kStartPoint = 0;  // path point of the replacing bus
        static constexpr int kOwned = 1;       // an OwnBus entry of an owned model
        static constexpr platform::Color kAvailable{1.f, 1.f, 1.f, 1.f};
        static constexpr platform::Color kLocked{0.f, 0.f, 0.f, 1.f};
    };

    // Scene settings.
    platform::Handle<platform::GameObject> windowNode;
    platform::Handle<platform::GameObject> closeBtn;
    platform::Handle<platform::GameObject> leftBtn;
    platform::Handle<platform::GameObject> rightBtn;
    platform::Handle<platform::GameObject> useImgeBtn;
    platform::Handle<platform::GameObject> getBusBtn;
    platform::Handle<platform::Image> showBusImg;
    platform::Handle<platform::GameObject> useingText;
    platform::Handle<platform::GameObject> noUnLock;

    int shownModelId = 0;  // always a model of the profile while there is one

    // Binds the buttons, starts at the model in use and clears the marks.
    void OnCreate() override;

    // True: shows the window at the model in use. False: hides it, marks cleared.
    void OpenOrCloseWindow(bool show);
    void ClearBusMarks();
    void ShowNextBus();
    void ShowPrevBus();
    void ClickUseBus();
    void ClickGetBus();
    // The reward of the get button: the model shown at the click is owned and used.
    void OnBusAdRewarded(int model);
    void ClickCloseWindow();

    // Bus models in the profile (0 without a profile).
    static int ModelCount();

private:
    static bool IsModel(int model);
    static int StartModel();
    void ShowModel();
    void PutPicture(int model);
    // Uses a model of the profile (an unknown one is logged), puts its bus at
    // the start of the road, closes the window and releases the journey.
    void UseModel(int model);
    static void SetShown(const platform::Handle<platform::GameObject>& target, bool shown);
};

}  // namespace game
