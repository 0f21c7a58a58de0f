/*
 * Turns the base button's boost hooks into speed boost events.
 */
#include "hud/IncreaseSpeed.h"

namespace game {

void IncreaseSpeed::OnBoostStart() { Post(GameEventType::StartSpeedUp); }
void IncreaseSpeed::OnBoostEnd() { Post(GameEventType::EndSpeedUp); }

}  // namespace game
