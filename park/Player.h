#pragma once
// The player character of the park, as far as the bus journey reaches it: the
// movement lock. Walking, the joystick and the money stack are still to come.
#include "platform/core/Component.h"

namespace game {

class Player : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    // Movement lock; the journey clears it and the park switch sets it.
    bool enableMove = true;

    void OnCreate() override;
};

}  // namespace game
