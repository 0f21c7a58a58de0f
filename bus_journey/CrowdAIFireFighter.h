#pragma once
// Firefighters crossing the road once started; they turn slower than the others.
#include "bus_journey/TrapBase.h"

namespace game {

class CrowdAIFireFighter : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 5.f;
        static constexpr float kTurnRate = 10.f;
    };
    void OnStart() override;
    void OnFixedStep() override;
};

}  // namespace game
