/*
 * Passes the engine's enable and disable callbacks to the owning manager; without a live owner
 * they do nothing.
 */
#include "foundation/MoneyBill.h"

#include "foundation/GameMoneyManager.h"

namespace game {

void MoneyBill::OnEnable() {
    if (GameMoneyManager* owner = owner_.get()) owner->BillShown(list_, index_);
}

void MoneyBill::OnDisable() {
    if (GameMoneyManager* owner = owner_.get()) owner->BillHidden(list_, index_);
}

}  // namespace game
