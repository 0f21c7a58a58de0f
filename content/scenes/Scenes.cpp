/*
 * Ties each scene name to the function that builds it, sets the build order and hooks a log line
 * to scene loading.
 */
#include "content/scenes/Scenes.h"

#include <string>

#include "content/scenes/InitSceneContent.h"
#include "content/scenes/MainSceneContent.h"
#include "content/scenes/StartScene.h"
#include "foundation/FoundationNames.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace content {

using game::SceneNames;
namespace {

// Id of the listener now in place; 0 means none was added yet, so the first call skips the
// removal.
int gSceneLogListener = 0;

void LogSceneLoads() {
    // Registering again (tests do) must not print every line twice.
    if (gSceneLogListener != 0) platform::SceneManager::RemoveSceneLoadedListener(gSceneLogListener);
    gSceneLogListener = platform::SceneManager::AddSceneLoadedListener(
        [](platform::Scene& scene) { platform::Log::Info("scene loaded: " + scene.name()); });
}

}  // namespace

void RegisterScenes() {
    platform::SceneManager::RegisterScene(SceneNames::kStart, BuildStartScene);
    platform::SceneManager::RegisterScene(SceneNames::kInit, BuildInitScene);
    platform::SceneManager::RegisterScene(SceneNames::kMain, BuildMainScene);
    // The position in this list is the build index: Start 0, Init 1, Main 2.
    platform::SceneManager::SetBuildList({SceneNames::kStart, SceneNames::kInit, SceneNames::kMain});
    LogSceneLoads();
}

}  // namespace content
