#pragma once
// The park's HUD root, as far as the journey drives it: shown as a whole when
// a won level turns into the park. The offer cycle is still to come.
#include "platform/core/Component.h"

namespace game {

class PlayGroup : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    // Shows or hides every child panel.
    void OpenOrCloseAll(bool open);
};

}  // namespace game
