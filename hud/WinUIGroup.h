#pragma once
// The end-of-level panels of the bus journey, as far as the journey opens
// them: the win panel when the last passenger has reached the park, the fail
// panel when the bus arrives empty. The bus-unlock progress, the get-bus offer
// and the buttons' handlers are still to come.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class WinUIGroup : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    // Scene settings.
    platform::Handle<platform::GameObject> winUI;
    platform::Handle<platform::GameObject> failUI;

    // Both panels start hidden.
    void OnCreate() override;

    void OpenOrCloseWin(bool show);
    void OpenOrCloseFail(bool show);

private:
    static void SetShown(const platform::Handle<platform::GameObject>& panel, bool shown, const char* line);
};

}  // namespace game
