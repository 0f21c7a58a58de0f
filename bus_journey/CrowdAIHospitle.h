#pragma once
// Hospital patients crossing the road once started; the lame ones (their
// animator plays lameController) walk slower and animate themselves.
#include "bus_journey/TrapBase.h"
#include <memory>

#include "platform/animation/AnimatorController.h"

namespace game {

class CrowdAIHospitle : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 5.f;
        static constexpr float kLameDivisor = 1.4f;
        static constexpr float kTurnRate = 20.f;
    };
    std::shared_ptr<platform::AnimatorController> lameController;  // scene setting
    void OnStart() override;
    void OnFixedStep() override;
};

}  // namespace game
