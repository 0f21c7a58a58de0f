#include "park/MoneyBox.h"

#include "platform/core/GameObject.h"

namespace game {

void MoneyBox::Cancel() { gameObject()->SetActive(false); }

}  // namespace game
