#include "park/Player.h"

#include "foundation/GAMEManager.h"

namespace game {

void Player::OnCreate() {
    if (GAMEManager* registry = GAMEManager::Instance()) registry->Player(this);
}

void Player::CheckPass(Tourist* /*visitor*/) { ++checksInProgress; }

void Player::FinishCheck() {
    if (checksInProgress > 0) --checksInProgress;
}

}  // namespace game
