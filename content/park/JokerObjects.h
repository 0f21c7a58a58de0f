#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game {
class Park;
}

namespace content::park {
// The joker on its stage in the park centre (with the trigger the player
// touches and the pile's anchor on its back), given to the park, and the
// monster in a far corner of the park.
void BuildJoker(game::Park& park, platform::Transform& parkRoot, const platform::Vector3& centre);
}  // namespace content::park
