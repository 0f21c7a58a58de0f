#pragma once
// A helicopter that rises straight to its height once started, pausing while
// the journey is halted.
#include "bus_journey/TrapBase.h"

namespace game {

class CrowdAIHelicopter : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 3.f;
        static constexpr float kHeight = 20.f;
    };
    void OnFixedStep() override;
};

}  // namespace game
