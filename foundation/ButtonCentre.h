#pragma once
// Where a shown button sits on the screen, in pixels, for the autoplays that
// press buttons through the pointer as a player would.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game {

// False when the button is missing, hidden or has no rect.
bool ButtonCentre(platform::GameObject* button, platform::Vector2& out);

}  // namespace game
