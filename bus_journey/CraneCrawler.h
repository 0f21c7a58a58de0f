#pragma once
// A crane beside the road turning about its own y axis, paused while the
// journey is halted.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class CraneCrawler : public platform::Component {
public:
    struct Tuning {
        static constexpr float kDegreesPerStep = 1.f;
    };
    void OnFixedStep() override;
};

}  // namespace game
