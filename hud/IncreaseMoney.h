#pragma once
// The money boost: the piles pay at the bonus rate while it runs.
#include "hud/ADButton.h"

namespace game {

class IncreaseMoney : public ADButton {
protected:
    void OnBoostStart() override;
    void OnBoostEnd() override;
};

}  // namespace game
