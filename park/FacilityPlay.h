#pragma once
// A park facility: the ticket gate, a ride or the balloon store. It owns its
// queues, seats, entry and exit points and money pile; it books a seat for a
// queue's head, seats the visitor at the entry, lets it off at the exit after
// a random ride time, and wakes its queues when a full ride gets a seat back.
// Five hooks let subclasses change the set-up and the admission.
#include <any>
#include <array>
#include <vector>

#include "foundation/EventSubscription.h"
#include "foundation/GameEventType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class MoneyHub;
class SlotQuene;
class Tourist;

class FacilityPlay : public platform::Component {
public:
    struct Constants {
        static constexpr int kCountIncrement = 1;
        static constexpr int kWakeAtFreeSeats = 1;
        static constexpr float kRideSpread = 2.f;
        static constexpr float kHappyLift = 6.f;
        static constexpr int kHappyFirst = 1, kHappyEnd = 8;
    };

    static constexpr std::array<int, 3> seatGatedFacilities{1, 2, 4};

    // Scene settings.
    int facilityIdx = 0;
    platform::Handle<platform::GameObject> EnterNode;
    platform::Handle<platform::GameObject> ExitNode;
    platform::Handle<game::MoneyHub> MoneyHub;
    std::vector<platform::Handle<platform::GameObject>> PlayerStationseats;
    std::vector<platform::Handle<SlotQuene>> slotQuenes;

    std::vector<int> freeSeats;
    bool initialized = false;

    void OnCreate() override;

    // The hooks.
    virtual void GiveItem(Tourist* /*visitor*/) {}
    virtual void InitFacility();
    virtual void CheckStore() {}
    virtual bool CheckAllow();
    virtual void UnCheckStore() {}

    void BookSeat(Tourist* visitor);
    void PlayGame(Tourist* visitor);
    // Rides under way now.
    int ridesRunning() const { return ridesRunning_; }

private:
    void OnGameStart(GameEventType id, platform::Component* sender, const std::any& payload);
    void RideFinished(platform::Handle<Tourist> visitor, int seat);
    platform::Vector3 ExitPosition() const;

    EventSubscription gameStart_;
    int ridesRunning_ = 0;
};

}  // namespace game
