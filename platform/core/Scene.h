#pragma once
// Scenes: a build list, builders by name, single-mode and background loading.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/detail/SlotList.h"

namespace platform {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // Top-level objects in creation order (destroyed ones excluded).
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    bool persistent_ = false;  // the scene of objects that survive loads
    detail::SlotList<GameObject> roots_;  // each root knows its slot
};

// A background load. Progress holds at 0.9 while activation is not allowed,
// then activation runs at the end of a frame and the operation is done.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class Engine;
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.f;
    bool done_ = false;
    int framesLeft_ = 1;  // frames until the scene is ready to activate
};

class SceneManager {
public:
    using Builder = std::function<void()>;  // creates the scene's objects

    static void RegisterScene(const std::string& name, Builder builder);
    // Build list: index -> scene name.
    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& BuildList();

    // Single mode: replaces the loaded scenes at the end of this frame.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Returns none for an unknown scene (logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    static Scene* GetActiveScene();
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // Called after a scene's objects were created (listeners: ads, banner rules).
    static int AddSceneLoadedListener(std::function<void(Scene&)> fn);
    static void RemoveSceneLoadedListener(int id);
    // Frames a background load needs before it is ready (tests may raise it).
    static void SetSimulatedLoadFrames(int frames);
};

}  // namespace platform
