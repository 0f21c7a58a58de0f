#pragma once
// Keeps an object that something else moves facing its direction of travel,
// measured over at least a short distance so jitter does not turn it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game {

class KeepForward : public platform::Component {
public:
    struct Tuning {
        static constexpr float kMinTravel = 0.1f;
    };
    platform::Vector3 lastPosition{0.f, 0.f, 0.f};
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
