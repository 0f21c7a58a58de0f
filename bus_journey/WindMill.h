#pragma once
// A windmill beside the road turning its wings (child 1 of child 0), paused
// while the journey is halted.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class WindMill : public platform::Component {
public:
    struct Tuning {
        static constexpr float kDegreesPerStep = 1.f;
    };
    platform::Handle<platform::GameObject> wings;
    void OnStart() override;
    void OnFixedStep() override;
};

}  // namespace game
