#include "park/Player.h"

#include "foundation/GAMEManager.h"

namespace game {

void Player::OnCreate() {
    if (GAMEManager* registry = GAMEManager::Instance()) registry->Player(this);
}

}  // namespace game
