#pragma once
// The player character of the park, as far as the journey and the queues reach
// it: the movement lock and the ticket check. Walking, the joystick and the
// money stack are still to come.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class Tourist;

class Player : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    // Movement lock; the journey clears it and the park switch sets it.
    bool enableMove = true;

    int checksInProgress = 0;  // tickets being checked at queue heads

    void OnCreate() override;

    // A queue head is served by the character, and its payment has landed.
    void CheckPass(Tourist* visitor);
    void FinishCheck();
    void ShowTip() {}
    void HideJoy() {}

    // ---- money stack, as the unlock pads and the pop-ups reach it ----
    int moneyShown = 0;  // the total the stack on the back shows
    // The stack is brought to the profile's money.
    void RefreshMoneyCount();
    // Money left the character toward target: the stack shows the new total.
    void GiveMoney(int total, const platform::Vector3& target);
    // A pop-up is open: the character stands still and is not drawn.
    bool hidden = false;
    void Hide();
    void Show();
    // A reward's money burst round the character: the sum is credited.
    void GetMoneyInstance(int amount);
};

}  // namespace game
