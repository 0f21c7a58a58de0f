#pragma once
// The panel root of "Main": holds the HUD's panel groups and pop-ups,
// registers itself as the registry's UI and hides the pop-ups at start. The
// calls that forward to the panels come with the HUD, whose types it holds.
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

private:
    static void Hide(platform::Component* pop);
};

}  // namespace game
