#pragma once
// Keeps an obstacle's colliders out of the physics world until the bus comes
// near, then brings them back for good and removes itself. A road holds many
// obstacles and the bus meets one at a time; a far one can touch nothing
// that matters (its zone and its members only ever meet the bus on the road
// beside it), so its bodies are held and cost the physics step nothing.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace game {

class ObstacleWake : public platform::Component {
public:
    struct Tuning {
        // Level distance from the bus: beyond the start zone's reach (32 up the
        // route, a few units deep), the bus's length and a full frame of travel.
        static constexpr float kWakeDistance = 60.f;
    };
    void OnStart() override;
    void OnFixedStep() override;
    bool awake() const { return awake_; }

private:
    void Wake();
    std::vector<platform::Handle<platform::Collider>> held_;
    bool awake_ = false;
};

}  // namespace game
