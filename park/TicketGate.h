#pragma once
// The park entrance's queue: its automatic door shows whether it is unlocked.
#include "park/SlotQuene.h"

namespace game {

class TicketGate : public SlotQuene {
public:
    struct Constants {
        static constexpr int kOpenChild = 0;
        static constexpr int kClosedChild = 1;
    };

    platform::Handle<platform::GameObject> autoDoor;

    void SetGateDoor(bool unlocked) override;
};

}  // namespace game
