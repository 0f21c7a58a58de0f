#include "park/MoneyBox.h"

#include "park/Park.h"
#include "park/ParkLinks.h"
#include "platform/core/GameObject.h"

namespace game {

void MoneyBox::Cancel() { gameObject()->SetActive(false); }

// ---- the money pop-up's answers ----

void MoneyBox::HideItem() {
    gameObject()->SetActive(false);
    if (Park* park = ParkLinks::Park()) park->ToShowMoney();
}

}  // namespace game
