/*
 * Requests the next scene as soon as the component is created; without a loader, as while
 * quitting, it only warns.
 */
#include "foundation/InitScene.h"

#include "foundation/GameLoading.h"
#include "platform/core/Log.h"

namespace game {

void InitScene::OnCreate() {
    GameLoading* loader = GameLoading::Instance();
    if (!loader) {
        platform::Log::Warning("InitScene: no GameLoading; \"Main\" is not loaded");
        return;
    }
    loader->LoadToScene(kNextScene, nullptr);
}

}  // namespace game
