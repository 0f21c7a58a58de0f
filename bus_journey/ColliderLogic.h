#pragma once
// One check point beside the route. The level builder hands it its waiting
// passengers and the bus; from then on it works alone. When the bus drives
// into its trigger it opens the door and sends the passengers running to the
// bus; once nothing has stayed in the trigger for a moment it closes the door,
// forgets the ones who boarded, sends the rest back to their places and, 3 s
// later, gives them back to the pool. It knows the bus only by its name.
#include <string>
#include <vector>

#include "bus_journey/PeopleControl.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace platform {
class Collider;
}

namespace game {

// Every run's log follows the stops: the bus in with the crowd, the bus out with the count.
struct CheckPointLog {
    static constexpr const char* kPrefix = "check point ";
    static constexpr const char* kBusIn = ": the bus is in, ";
    static constexpr const char* kWaiting = " waiting";
    static constexpr const char* kBusOut = ": the bus left, ";
    static constexpr const char* kBoarded = " boarded, ";
    static constexpr const char* kLeftBehind = " left behind";
};

class ColliderLogic : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kStayWindow = 0.2f;     // the bus counts as gone this long after the last stay
        static constexpr float kClearUpDelay = 3.f;    // left-behind passengers go back to the pool then
        static constexpr float kStartDelay = 0.f;      // between the entry and the passengers' start
        static constexpr float kTimerDone = 0.f;
    };

    // The waiting passengers; boarded ones are cleared at the bus's departure,
    // the whole list is dropped when the rest go back to the pool.
    std::vector<platform::Handle<PeopleControl>> peoples;
    platform::Handle<platform::GameObject> tran;  // the bus they run to
    float time = Constants::kStartDelay;
    float disappearTimer = Constants::kClearUpDelay;  // counts only while the bus is away; never reset
    bool isDisapper = false;  // the bus has left at least once
    bool busInside = false;
    bool doorOpened = false;  // opened at the last entry; passengers not sent yet
    bool peoplesDropped = false;  // the list was given back to the pool; the check point is done
    float stayTimer = 0.f;
    float runTimer = 0.f;
    platform::Handle<platform::Animator> doorAnimator;

    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerStay(platform::Collider* other) override;
    void OnFixedStep() override;
    void OnDestroy() override;

    // The bus has left: door shut, boarded ones forgotten, the rest walk back.
    void MoveStartPos();
    // Sends the waiting passengers to the bus, once per entry.
    void MoveEndPos(platform::Transform* t);

    // Live passengers held here that have (or have not) boarded.
    int CountPassengers(bool boarded) const;

private:
    bool TickClearUp(float dt);
    void ClearUp();
    // Only passengers this check point still holds; boarded ones belong to the bus or the park.
    void ReturnOwnedPassengers();
    static PeopleControl* Live(const platform::Handle<PeopleControl>& entry);
};

}  // namespace game
