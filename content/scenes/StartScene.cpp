#include "content/scenes/StartScene.h"

#include "ads/GameInit.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildStartScene() {
    platform::GameObject::Create("GameInit")->AddComponent<game::GameInit>();
}

}  // namespace content
