#pragma once
// Workers crossing once started; at the first arrival each turns onto a
// second leg 60 along x and is hidden only at its end.
#include "bus_journey/TrapBase.h"

namespace game {

class CrowdAlWorker : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 5.f;
        static constexpr float kTurnRate = 20.f;
        static constexpr float kSecondLeg = 60.f;
        static constexpr float kHalfTurn = 180.f;
    };
    platform::Vector3 endLocal{0.f};
    std::map<const platform::Transform*, platform::Vector3> memberTarget;
    std::map<const platform::Transform*, bool> secondLeg;
    void OnStart() override;
    void OnFixedStep() override;
};

}  // namespace game
