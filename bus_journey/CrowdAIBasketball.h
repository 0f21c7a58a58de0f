#pragma once
// Basketball players crossing the road once started.
#include "bus_journey/TrapBase.h"

namespace game {

class CrowdAIBasketball : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 5.f;
        static constexpr float kTurnRate = 20.f;
    };
    void OnStart() override;
    void OnFixedStep() override;
};

}  // namespace game
