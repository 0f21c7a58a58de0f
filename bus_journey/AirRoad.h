#pragma once
// A lane of flying vehicles looping from StartPos to EndPos from the start of
// the level, paused while the journey is halted.
#include "bus_journey/TrapBase.h"

namespace game {

class AirRoad : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 32.f;
    };
    platform::Handle<platform::GameObject> StartPos;  // scene setting
    platform::Vector3 startLocal{0.f};
    platform::Vector3 endLocal{0.f};
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
