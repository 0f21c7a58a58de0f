#pragma once
// A highway of cars looping from its StartPos to its EndPos from the start of
// the level, each with a look drawn at start, paused while the journey is halted.
#include "bus_journey/TrapBase.h"

namespace game {

class Highway : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 6.f;
    };
    platform::Vector3 startLocal{0.f};
    platform::Vector3 endLocal{0.f};
    std::vector<platform::Handle<platform::GameObject>> cars;
    void OnStart() override;
    void OnFixedStep() override;
};

}  // namespace game
