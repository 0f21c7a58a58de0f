#pragma once
// One check point beside the route. So far it holds what the level builder
// hands it, its waiting passengers and the bus they run to, and gives the
// passengers back to the pool when the road goes. Opening the door, sending
// the passengers and the clear-up after the bus left are still to come.
#include <vector>

#include "bus_journey/PeopleControl.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class ColliderLogic : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr const char* kPoolName = "peoples";  // pool names match without regard to case
    };

    std::vector<platform::Handle<PeopleControl>> peoples;
    platform::Handle<platform::GameObject> tran;  // the bus

    void OnDestroy() override;

private:
    void ReturnPassengers();
};

}  // namespace game
