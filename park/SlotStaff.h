#pragma once
// A queue's staff post: the player hires a staff member here, for money or a
// rewarded ad, who then serves the queue head for good. Posts are offered one
// after another as the queues open and staff is hired.
#include <any>

#include "foundation/EventSubscription.h"
#include "foundation/GameEventType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {
class Collider;
}

namespace game {

class SlotTrigger;

class SlotStaff : public platform::Component {
public:
    struct Constants {
        static constexpr int kOffered = 0;
        static constexpr int kHired = 1;
        static constexpr int kLastQueue = 2;  // the staff table has three posts per facility
    };
    struct Names {
        static constexpr const char* kStaffTemplate = "Prefabs/Misc/staff";
        static constexpr const char* kHireEffect = "StaffUnlock";
    };

    // Scene setting: parent and place of the hired figure.
    platform::Handle<platform::GameObject> staffNode;

    platform::Handle<platform::GameObject> staffObject;
    platform::Handle<SlotTrigger> slotTrigger;
    int facilityIdx = 0;
    int queueIdx = 0;
    int staffState = -1;

    void SetInit(int facility, int queue, SlotTrigger* trigger);
    // Hires the staff member; a post already staffed stays as it is.
    void UnlockStaff();

    void OnSlotUnlock(GameEventType id, platform::Component* sender, const std::any& payload);
    void OnStaffHire(GameEventType id, platform::Component* sender, const std::any& payload);
    void OnTriggerEnter(platform::Collider* other) override;
    void OnDestroy() override;

private:
    bool SpawnStaff();
    void MakeHireable();
    void Save();

    EventSubscription unlockListener_;
    EventSubscription hireListener_;
};

}  // namespace game
