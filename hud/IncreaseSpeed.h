#pragma once
// The visitor speed boost: visitors walk at double speed while it runs.
#include "hud/ADButton.h"

namespace game {

class IncreaseSpeed : public ADButton {
protected:
    void OnBoostStart() override;
    void OnBoostEnd() override;
};

}  // namespace game
