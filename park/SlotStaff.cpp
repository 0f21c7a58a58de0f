#include "park/SlotStaff.h"

#include "park/SlotTrigger.h"

namespace game {

void SlotStaff::SetInit(int facility, int queue, SlotTrigger* trigger) {
    facilityIdx = facility;
    queueIdx = queue;
    slot = trigger;
}

}  // namespace game
