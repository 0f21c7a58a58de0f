#pragma once
// A big plane that flies once to its end when started and then plays its
// animation, paused while the journey is halted.
#include "bus_journey/TrapBase.h"

namespace game {

class BigPlan : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 32.f;
    };
    platform::Handle<platform::GameObject> plan;  // scene setting
    void OnFrame() override;
};

}  // namespace game
