#pragma once
// Crabs crossing the road once started; a hit crab plays dead.
#include "bus_journey/TrapBase.h"

namespace game {

class CrowdAICrab : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 6.f;
        static constexpr float kTurnRate = 20.f;
    };
    void OnStart() override;
    void OnFixedStep() override;
    void ChangeState(platform::Transform* member) override;
};

}  // namespace game
