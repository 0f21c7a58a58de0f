#pragma once
// The zone a short way up the route from an obstacle: the first bus to drive
// in starts the obstacle above it; later buses (a replacement, a revive)
// start nothing again.
#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

namespace game {

class TrapBase;

class TriggerTrap : public platform::Component {
public:
    bool triggered = false;

    void OnStart() override;
    void OnTriggerEnter(platform::Collider* other) override;

protected:
    // The obstacle this zone starts; none is logged and skipped.
    virtual TrapBase* Obstacle() const;
};

// The train crossing's zone: starts the train on its parent object.
namespace Trap_TrainSlow {
class TriggerTrap : public game::TriggerTrap {
protected:
    TrapBase* Obstacle() const override;
};
}  // namespace Trap_TrainSlow

}  // namespace game
