/*
 * Turns the base button's boost hooks into money boost events.
 */
#include "hud/IncreaseMoney.h"

namespace game {

void IncreaseMoney::OnBoostStart() { Post(GameEventType::StartMoneyUp); }
void IncreaseMoney::OnBoostEnd() { Post(GameEventType::EndMoneyUp); }

}  // namespace game
