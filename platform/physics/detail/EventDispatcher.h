#pragma once
// Internal: hands one event to every component of both sides (the collider's
// object, and its body's object when that is another one). Handles are
// checked before every call, so a callback may destroy or disable anything.
#include <functional>

#include "platform/physics/detail/PhysicsEvent.h"

namespace platform::physics_detail {

class EventDispatcher {
public:
    // stillOpen is asked before each side; an ended pair stops there.
    static void Deliver(const PhysicsEvent& event, const std::function<bool()>& stillOpen);

private:
    static void DeliverSide(const PhysicsEvent& event, bool loSide);
};

}  // namespace platform::physics_detail
