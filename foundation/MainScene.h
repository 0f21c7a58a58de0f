#pragma once
// The panel root of "Main": holds the HUD's panel groups and pop-ups,
// registers itself as the registry's UI and hides the pop-ups at start. The
// calls that forward to the panels come with the HUD, whose types it holds.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class MainScene : public platform::Component {
public:
    // Scene settings: the HUD's panel components.
    platform::Handle<platform::Component> joystick;
    platform::Handle<platform::Component> busGroup;
    platform::Handle<platform::Component> winUIGroup;
    platform::Handle<platform::Component> swithplayBusGroup;
    platform::Handle<platform::Component> playGroup;
    platform::Handle<platform::Component> balloonGroupPannel;
    platform::Handle<platform::Component> staffBuyPop;
    platform::Handle<platform::Component> moneyPop;
    platform::Handle<platform::Component> vipuiPop;

    void OnCreate() override;
    void OnStart() override;

private:
    static void Hide(const platform::Handle<platform::Component>& pop);
};

}  // namespace game
