#pragma once
// A train crossing: once its zone starts it, the train drives to its end
// while the red lamps blink in pairs, then every lamp turns green for good.
// Paused while the journey is halted.
#include "bus_journey/TrapBase.h"

namespace game {

class TrainSlow : public TrapBase {
public:
    struct Tuning {
        static constexpr float kSpeed = 36.f;
        static constexpr float kBlinkPeriod = 0.6f;
    };
    platform::Handle<platform::GameObject> train;           // scene setting
    platform::Handle<platform::GameObject> endPosTranform;  // scene setting
    float blinkTimer = 0.f;
    bool blinkPhase = true;
    platform::Handle<platform::GameObject> leftleftG, leftrightG, leftleftR, leftrightR;
    platform::Handle<platform::GameObject> rightleftG, rightrightG, rightleftR, rightrightR;
    void OnStart() override;
    void OnFixedStep() override;
    // The train is on its way: the crossing is not to be driven over.
    bool Passing() const { return isStartUp; }
};

}  // namespace game
