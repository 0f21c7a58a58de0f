/*
 * Holds the scene builders, build list and load listeners in one static registry, and carries out
 * the loads for the engine. A request only records a name or queues an operation;
 * ProcessSceneLoads does the replacement later, so the code that asks is not torn down in the
 * middle of its own call. ActivateScene then clears the old scenes, runs the builder, wakes the
 * new roots and calls the listeners, in that order.
 */
#include "platform/core/Scene.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/detail/EngineAccess.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

struct SceneRegistry {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::string> buildList;
    std::vector<std::pair<int, std::function<void(Scene&)>>> loadedListeners;
    // Ids start at 1 and only grow, so 0 is not handed out and a removed id is not given to a
    // later listener.
    int nextListener = 1;
    int loadFrames = 1;
};

SceneRegistry& Registry() {
    static SceneRegistry r;
    return r;
}

// The result points into buildList, so it is good only until SetBuildList replaces the list.
const std::string* NameOfIndex(int index) {
    auto& list = Registry().buildList;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* g : roots_) {
        if (g && !g->IsDestroyed()) out.push_back(g);
    }
    return out;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    Registry().builders[name] = std::move(builder);
}

void SceneManager::SetBuildList(std::vector<std::string> names) { Registry().buildList = std::move(names); }
const std::vector<std::string>& SceneManager::BuildList() { return Registry().buildList; }

void SceneManager::LoadScene(const std::string& name) {
    if (Engine* e = Engine::Current()) detail::EngineAccess::RequestLoad(*e, name);
}

void SceneManager::LoadScene(int buildIndex) {
    const std::string* name = NameOfIndex(buildIndex);
    if (!name) {
        Log::Error("Scene index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    LoadScene(*name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    Engine* e = Engine::Current();
    return e ? detail::EngineAccess::RequestLoadAsync(*e, name) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const std::string* name = NameOfIndex(buildIndex);
    if (!name) {
        Log::Error("Scene index " + std::to_string(buildIndex) + " is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(*name);
}

Scene* SceneManager::GetActiveScene() {
    Engine* e = Engine::Current();
    return e ? e->activeScene() : nullptr;
}

int SceneManager::sceneCount() {
    Engine* e = Engine::Current();
    return e ? e->sceneCount() : 0;
}

Scene* SceneManager::GetSceneAt(int index) {
    Engine* e = Engine::Current();
    return e ? e->sceneAt(index) : nullptr;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> fn) {
    auto& r = Registry();
    int id = r.nextListener++;
    r.loadedListeners.emplace_back(id, std::move(fn));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(Registry().loadedListeners, [id](auto& p) { return p.first == id; });
}

void SceneManager::SetSimulatedLoadFrames(int frames) { Registry().loadFrames = frames < 1 ? 1 : frames; }

// ---- engine side ----

void Engine::RequestLoad(const std::string& name) {
    if (!Registry().builders.count(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    // There is room for one direct load: a second request before the next ProcessSceneLoads
    // replaces the first.
    pendingLoad_ = name;
}

std::shared_ptr<AsyncOperation> Engine::RequestLoadAsync(const std::string& name) {
    if (!Registry().builders.count(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    op->framesLeft_ = Registry().loadFrames;
    asyncLoads_.push_back(op);
    return op;
}

void Engine::ProcessSceneLoads() {
    if (!pendingLoad_.empty()) {
        std::string name;
        // The swap empties pendingLoad_ before activation, so a load requested by the new scene's
        // builder or listeners is kept for the next call.
        name.swap(pendingLoad_);
        ActivateScene(name);
    }
    // Loads finish one at a time, in the order they were asked for.
    while (!asyncLoads_.empty()) {
        auto op = asyncLoads_.front();
        // One step per call for the front operation. With loadFrames at 3, the calls leave 2
        // frames (progress 0.45), then 1 (0.675), and the third reaches 0 and goes on to
        // activation. The first test keeps the count at 0 while activation is held back.
        if (op->framesLeft_ > 0 && --op->framesLeft_ > 0) {
            op->progress_ = 0.9f * (1.f - static_cast<float>(op->framesLeft_) /
                                             static_cast<float>(Registry().loadFrames + 1));
            return;
        }
        op->progress_ = 0.9f;
        // An operation that is not allowed to activate also holds up those queued behind it.
        if (!op->allowSceneActivation) return;
        // Taken off the queue before activation, since callbacks may queue more loads; op keeps
        // the operation alive. Listeners still see it at 0.9 and not done.
        asyncLoads_.erase(asyncLoads_.begin());
        ActivateScene(op->sceneName_);
        op->progress_ = 1.f;
        op->done_ = true;
    }
}

void Engine::ActivateScene(const std::string& name) {
    auto it = Registry().builders.find(name);
    if (it == Registry().builders.end()) return;
    // Single mode: everything but the survivors goes.
    for (auto& s : scenes_) {
        for (GameObject* g : s->GetRootGameObjects()) MarkDestroyed(g, 0.f);
    }
    FlushDestroyed();
    for (auto& s : scenes_) {
        // Survivors cannot be left in a scene that is unloaded; adopt any
        // stragglers, their whole trees, so no object points at a freed scene.
        for (GameObject* g : s->roots_) {
            if (!g) continue;
            AddRoot(*persistentScene_, g);
            std::vector<GameObject*> tree;
            CollectTree(g, tree);
            for (GameObject* t : tree) t->scene_ = persistentScene_.get();
        }
        s->roots_.Clear();
    }
    scenes_.clear();
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    scene->loaded_ = true;
    auto& list = Registry().buildList;
    for (size_t i = 0; i < list.size(); ++i) {
        // A name listed twice gets its last index; a name not in the list keeps -1.
        if (list[i] == name) scene->buildIndex_ = static_cast<int>(i);
    }
    // The raw pointer stays good after the move, because only ownership changes hands and the
    // Scene itself does not move.
    Scene* s = scene.get();
    activeScene_ = s;
    scenes_.push_back(std::move(scene));
    // Runs a copy, so a builder that registers its own name again does not replace the function
    // being executed.
    SceneManager::Builder builder = it->second;
    ++buildDepth_;
    builder();
    --buildDepth_;
    // Creation callbacks in tree order, roots in creation order.
    std::vector<Handle<GameObject>> roots;
    // Collected as weak handles before any callback runs: callbacks may add roots or free objects,
    // and a handle to a freed object reads as null where a raw pointer would dangle.
    for (GameObject* g : s->roots_) {
        if (g) roots.emplace_back(g);
    }
    for (auto& r : roots) Awaken(r.get());
    // A copy lets listeners add or remove entries while being called. An added one is first called
    // on the next load; a removed one may still get this call.
    auto listeners = Registry().loadedListeners;
    for (auto& [id, fn] : listeners) {
        // Checked before each call, so the remaining listeners are skipped once another scene has
        // become active.
        if (fn && activeScene_ == s) fn(*s);
    }
}

}  // namespace platform
