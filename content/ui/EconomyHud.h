#pragma once
// The park's offer panel with its boost buttons, the money box and VIP
// pop-ups, and the bus HUD, under the panel root of "Main".
#include "platform/core/GameObject.h"

namespace content {

void BuildEconomyHud(platform::Transform& canvas);

}  // namespace content
