/*
 * The scene is one object; the component on it carries all the behaviour.
 */
#include "content/scenes/InitSceneContent.h"

#include "foundation/InitScene.h"
#include "platform/core/GameObject.h"

namespace content {

void BuildInitScene() {
    platform::GameObject::Create("InitScene")->AddComponent<game::InitScene>();
}

}  // namespace content
