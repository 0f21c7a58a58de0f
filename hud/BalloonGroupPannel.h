#pragma once
// The balloon panel: the pumping mini-game's screen over the park. This is
// the form the panel root needs so far; the game itself comes with the store.
#include "platform/core/Component.h"

namespace game {

class BalloonGroupPannel : public platform::Component {
public:
    void ShowBalloon();
    void HideBalloon();
    void PlayBalloon(int n);
    void Fill(int n);
    void ShowEnd();
};

}  // namespace game
