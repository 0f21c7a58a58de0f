#pragma once
// An indoor area: while the player character is inside, the park's mixer
// uses its indoor snapshot.
#include "platform/core/Component.h"

namespace game {

class BuildingMusic : public platform::Component {
public:
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;
};

}  // namespace game
