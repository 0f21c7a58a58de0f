#pragma once
// The zone in front of the VIP car's parking place: the first time in a visit
// that the player character walks in, a guest is chosen, the car brings it
// and the park makes its preview for the pop-up.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class VIPCar;

class VIPTrigger : public platform::Component {
public:
    struct Constants {
        static constexpr int kModelFirst = 1, kModelEnd = 15;  // guests "Prefabs/People/1".."14"
    };

    // Scene settings.
    platform::Handle<VIPCar> car;

    void OnTriggerEnter(platform::Collider* other) override;
    // Ready for the next visit: the car goes and the zone waits again.
    void ResetState();
};

}  // namespace game
