#pragma once
// Marks the root of an obstacle with its kind; the bus looks it up on the
// object it hit or the nearest parent that has one.
#include "bus_journey/TrapType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class AssignTrapType : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    TrapType currentTrapType = TrapType::Default;  // scene setting

    // The marker on that object or its parents; none when the obstacle has none.
    static AssignTrapType* Of(const platform::GameObject& hit);
};

}  // namespace game
