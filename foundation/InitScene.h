#pragma once
// The hand-over scene's component: asks the scene loader for "Main".
#include "foundation/FoundationNames.h"
#include "platform/core/Component.h"

namespace game {

class InitScene : public platform::Component {
public:
    static constexpr const char* kNextScene = SceneNames::kMain;

    void OnCreate() override;
};

}  // namespace game
