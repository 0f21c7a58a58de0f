#pragma once
// A farm vehicle that drives once to its end when started, pausing while the
// journey is halted.
#include "bus_journey/TrapBase.h"

namespace game {

class CrowdAlFarm : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 6.f;
    };
    platform::Handle<platform::GameObject> car;  // scene setting
    void OnFixedStep() override;
};

}  // namespace game
