#pragma once
// The panel root of "Main": holds the HUD's panel groups and pop-ups,
// registers itself as the registry's UI and hides the pop-ups at start (the
// balloon panel hides itself when it is created, this layer cannot call it). The
// calls that forward to the panels are defined with the HUD
// (hud/MainSceneCalls.cpp), whose types they need; this layer never calls them.
#include "foundation/ComponentLink.h"
#include "platform/core/Component.h"

namespace game {

// Panel kinds, defined by the subsystems above this one.
class Joystick;
class BusGroup;
class WinUIGroup;
class SwithplayBusGroup;
class PlayGroup;
class BalloonGroupPannel;
class StaffBuyPop;
class MoneyPop;
class VIPUIPop;
class MoneyBox;
class SlotStaff;

class MainScene : public platform::Component {
public:
    // Scene settings: the HUD's panel components.
    ComponentLink<Joystick> joystick;
    ComponentLink<BusGroup> busGroup;
    ComponentLink<WinUIGroup> winUIGroup;
    ComponentLink<SwithplayBusGroup> swithplayBusGroup;
    ComponentLink<PlayGroup> playGroup;
    ComponentLink<BalloonGroupPannel> balloonGroupPannel;
    ComponentLink<StaffBuyPop> staffBuyPop;
    ComponentLink<MoneyPop> moneyPop;
    ComponentLink<VIPUIPop> vipuiPop;

    void OnCreate() override;
    void OnStart() override;

    // Forwarding calls for the park: each reaches one panel or pop-up; a
    // panel the scene does not hold is logged and skipped.
    void ShowBalloon();         // hides the bus HUD, shows the balloon panel
    void CloseBalloon();        // hides the balloon panel, shows the bus HUD
    void PlayBalloon(int n);
    void FillBalloon(int n);
    void ShowBallonEnd();
    void ShowVIPPop();
    void ShowMoneyPop(MoneyBox* box, int amount);
    void ShowStaffPop(int facility, int staffIndex, SlotStaff* post);

private:
    static void Hide(platform::Component* pop);
};

}  // namespace game
