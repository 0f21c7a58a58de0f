#pragma once
// A queue's staff post, as far as the queues need it: it knows its queue.
// Hiring comes with the economy.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class SlotTrigger;

class SlotStaff : public platform::Component {
public:
    int facilityIdx = 0;
    int queueIdx = 0;
    platform::Handle<SlotTrigger> slot;

    void SetInit(int facility, int queue, SlotTrigger* trigger);
};

}  // namespace game
