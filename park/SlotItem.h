#pragma once
// Something a queue's trigger drives when serving opens and closes.
#include "platform/core/Component.h"

namespace game {

class SlotItem : public platform::Component {
public:
    virtual void DoTrigger() {}
    virtual void UndoTrigger() {}
};

}  // namespace game
