#include "park/Player.h"

#include "foundation/GAMEManager.h"
#include "foundation/NewProfile.h"
#include "platform/core/GameObject.h"

namespace game {

void Player::OnCreate() {
    if (GAMEManager* registry = GAMEManager::Instance()) registry->Player(this);
}

void Player::CheckPass(Tourist* /*visitor*/) { ++checksInProgress; }

void Player::FinishCheck() {
    if (checksInProgress > 0) --checksInProgress;
}

// ---- money stack ----

void Player::RefreshMoneyCount() {
    if (NewProfile* profile = NewProfile::Instance()) moneyShown = profile->Money();
}

void Player::GiveMoney(int total, const platform::Vector3& /*target*/) { moneyShown = total > 0 ? total : 0; }

void Player::GetMoneyInstance(int amount) {
    NewProfile* profile = NewProfile::Instance();
    if (!profile || amount <= 0) return;
    profile->AddMoney(amount);
    moneyShown = profile->Money();
}

void Player::Hide() {
    hidden = true;
    enableMove = false;
    for (platform::Transform* child : transform().children()) child->gameObject()->SetActive(false);
}

void Player::Show() {
    hidden = false;
    enableMove = true;
    for (platform::Transform* child : transform().children()) child->gameObject()->SetActive(true);
}

}  // namespace game
