#pragma once
// A park visitor. Passenger templates carry it disabled until a passenger
// walks into the park; its behaviour is still to come.
#include "platform/core/Component.h"

namespace game {

class Tourist : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;
};

}  // namespace game
