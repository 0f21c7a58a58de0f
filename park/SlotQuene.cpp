/*
 * Sets up one queue's trigger, unlock pad and staff post together, and passes unlock changes and
 * waiting checks on to the trigger.
 */
#include "park/SlotQuene.h"

#include "park/FacilityPlay.h"
#include "park/SlotStaff.h"
#include "park/SlotTrigger.h"
#include "park/UnlockRegion.h"

namespace game {

void SlotQuene::Init(FacilityPlay* facility, int index) {
    if (!facility) return;
    facilityIdx = facility->facilityIdx;
    queueIdx = index;
    SlotTrigger* trigger = slot.get();
    if (trigger) trigger->Init(facility);
    if (UnlockRegion* pad = unlockRegion.get()) pad->SetInit(facilityIdx, queueIdx, this);
    // Comes after trigger->Init: a post saved as hired spawns its figure at once and starts
    // passing on the path.
    if (SlotStaff* post = staff.get()) post->SetInit(facilityIdx, queueIdx, trigger);
}

void SlotQuene::SetUnlock(bool unlocked) {
    if (SlotTrigger* trigger = slot.get()) trigger->SetUnlockState(unlocked);
    SetGateDoor(unlocked);
}

bool SlotQuene::CheckPassWait() {
    SlotTrigger* trigger = slot.get();
    return trigger && trigger->CheckPassWait();
}

}  // namespace game
