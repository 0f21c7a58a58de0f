#pragma once
// A herd of bulls that runs along its local x once started, for a limited
// time; a hit bull is hidden a little later.
#include "bus_journey/TrapBase.h"
#include "platform/core/Routine.h"

namespace game {

class CrowdAlBulls : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 3.f;
        static constexpr float kRunAnimation = 5.f;
        static constexpr float kHideDelay = 3.f;
    };
    float runDistance = 50.f;
    float lifeTimer = 30.f;

    void OnStart() override;
    void OnFixedStep() override;
    // Hides that object after the hide delay, unless the herd goes first.
    void Disappear(platform::GameObject* object);

private:
    platform::Routine DisappearLater(platform::Handle<platform::GameObject> object);
};

}  // namespace game
