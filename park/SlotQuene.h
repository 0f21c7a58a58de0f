#pragma once
// One queue of a facility: its trigger with its path, its unlock pad and its
// staff post, set up together when the facility starts.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class FacilityPlay;
class SlotTrigger;
class UnlockRegion;
class SlotStaff;

class SlotQuene : public platform::Component {
public:
    platform::Handle<SlotTrigger> slot;
    platform::Handle<UnlockRegion> unlockRegion;
    platform::Handle<SlotStaff> staff;
    int facilityIdx = 0;
    int queueIdx = 0;

    void Init(FacilityPlay* facility, int queueIdx);
    void SetUnlock(bool unlocked);
    bool CheckPassWait();
    virtual void SetGateDoor(bool /*unlocked*/) {}
};

}  // namespace game
