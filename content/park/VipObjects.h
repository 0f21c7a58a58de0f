#pragma once
#include "platform/core/GameObject.h"

namespace game {
class Park;
}

namespace content::park {
// The VIP guest's places under the park host: the preview stage far out of
// sight with the camera that draws it for the pop-up (vipNode below that
// camera), and the parking place (vipCarNode) with the zone that calls the
// car, the car with the guest's seat and the marker where the guest is
// received. The parking place starts hidden, the car and marker too.
void BuildVip(game::Park& park, platform::Transform& parkRoot);
}  // namespace content::park
