#pragma once
// The bonus cash box the park shows from time to time; its pop-up comes later.
#include "platform/core/Component.h"

namespace game {

class MoneyBox : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;
    // The park visit ended: the box goes away.
    void Cancel();

    // ---- the money pop-up's answers ----
    // Claimed: the box goes and the next one is scheduled.
    void HideItem();
    // Walked away from: the box stays for the player to come back.
    void Continue() {}
};

}  // namespace game
