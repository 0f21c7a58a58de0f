#pragma once
// Puts its own (animated) object in the place of a target object, hides the
// target and then removes itself.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class ReplaceAnimation : public platform::Component {
public:
    platform::Handle<platform::GameObject> target;
    void OnStart() override;
};

}  // namespace game
