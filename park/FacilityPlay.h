#pragma once
// An attraction, as far as the start of "Main" needs it: it counts itself into
// the registry when created and is set up when the game starts. Queues, seats
// and rides are still to come.
#include <any>

#include "foundation/EventSubscription.h"
#include "foundation/GameEventType.h"
#include "platform/core/Component.h"

namespace game {

class FacilityPlay : public platform::Component {
public:
    int facilityIndex = 0;  // scene setting, 0..13
    bool initialized = false;

    void OnCreate() override;
    // Set up once the game starts; subclasses add their own steps.
    virtual void InitFacility();

private:
    void OnGameStart(GameEventType id, platform::Component* sender, const std::any& payload);

    EventSubscription gameStart_;
};

}  // namespace game
