#pragma once
// A queue's unlock pad, as far as the queues need it: at the start it opens
// the queue when the profile has it paid off. Paying, offering and the camera
// hint come with the economy.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class SlotQuene;

class UnlockRegion : public platform::Component {
public:
    struct Constants {
        static constexpr int kUnlocked = 0;
    };

    int facilityIdx = 0;
    int orderIdx = 0;
    int remaining = 0;
    platform::Handle<SlotQuene> ownerQuene;

    void SetInit(int facility, int order, SlotQuene* queue);
};

}  // namespace game
