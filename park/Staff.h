#pragma once
// A hired staff member's figure: it cuts the ticket of the visitor it serves.
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class Staff : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Names {
        static constexpr const char* kCut = "cut";
    };

    platform::Handle<platform::Animator> animator;
    platform::Handle<platform::AudioSource> sound;

    void OnCreate() override;
    void CheckPass(platform::Transform* visitor);
};

}  // namespace game
