#pragma once
// Swimmers crossing along x once started, each with one of three looks and
// its own speed.
#include "bus_journey/TrapBase.h"

namespace game {

class CrowdAlFireSwimmer : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 5.f;
        static constexpr float kMinShare = 0.5f;
        static constexpr float kTurnRate = 20.f;
        static constexpr int kLooks = 3;
    };
    std::map<const platform::Transform*, float> memberSpeed;
    void OnStart() override;
    void OnFixedStep() override;
};

}  // namespace game
