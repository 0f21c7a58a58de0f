#pragma once
// A car crossing the road along world x, over and over from the start of the
// level, paused while the journey is halted.
#include "bus_journey/TrapBase.h"

namespace game {

class CarOnCross : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 6.f;
    };
    float crossRange = 60.f;
    platform::Vector3 targetPos{0.f};
    platform::Vector3 resetPos{0.f};
    void OnStart() override;
    void OnFixedStep() override;
};

}  // namespace game
