#pragma once
// The frame loop. One Engine exists at a time; it owns every object.
//
// Frame order: input snapshot; 0..k fixed steps of 0.02 s (fixed-step
// callbacks, physics with its trigger and collision callbacks, routines waiting
// for the fixed step); frame callbacks; due routines and named calls; tweens;
// late-frame callbacks; render and GUI; deferred destructions; scene activation.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace platform {

// A service the loop drives (input, physics, render, audio). The app wires them.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}                 // input snapshot
    virtual void FixedStep(float /*dt*/) {}      // after fixed-step callbacks
    virtual void AfterFixedStep() {}
    virtual void LateFrame() {}                  // after late-frame callbacks
    virtual void Render() {}
    virtual void EndFrame() {}
};

class TweenRunner;  // platform/tween

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // Distinct for every engine made in this process (tests make many).
    uint64_t serial() const { return serial_; }

    // Runs one frame advancing the clock by frameSeconds (unscaled).
    void Frame(float frameSeconds);
    // Runs frames of frameSeconds until the unscaled clock advanced by seconds.
    void RunFor(float seconds, float frameSeconds = 1.f / 60.f);
    // Runs frames until the predicate holds or maxSeconds pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds, float frameSeconds = 1.f / 60.f);

    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Application pause (ads, phone going to the background): game time stands still.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    // Runs the quit callbacks once.
    void NotifyQuit();

    // Lookups in the loaded scenes.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (c->IsDestroyed()) continue;
            if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (c->IsDestroyed()) continue;
            if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    GameObject* FindGameObject(std::string_view name) const;
    GameObject* FindGameObjectWithTag(std::string_view tag) const;
    std::vector<GameObject*> AllRootObjects() const;
    size_t objectCount() const { return objects_.size(); }

    TweenRunner* tweens() const { return tweens_.get(); }

    // Internal, used by the core types.
    GameObject* NewObject(std::string name);
    void OnComponentAdded(Component* c);
    void OnActiveChanged(GameObject* go);
    void OnEnabledChanged(Component* c);
    void MarkDestroyed(Object* o, float delay);
    void DestroyNow(Object* o);
    void MakePersistent(GameObject* go);
    void ReparentRoot(GameObject* go, bool wasRoot, bool isRoot);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild(GameObject* root);
    bool building() const { return buildDepth_ > 0; }
    Scene* activeScene() const { return activeScene_; }
    Scene* persistentScene() const { return persistentScene_.get(); }
    int sceneCount() const;
    Scene* sceneAt(int index) const;

    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(Component* owner);
    bool RoutineRunning(uint64_t id) const;

    void AddInvoke(Component* owner, const std::string& name, std::function<void()> fn, float delay,
                   float rate, bool unscaled);
    void CancelInvoke(Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string* name) const;

    // Scene loading.
    void RequestLoad(const std::string& name);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(const std::string& name);

    struct Clock {
        double time = 0, unscaledTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0;
        float timeScale = 1.f;
        int frameCount = 0;
        double fixedAccumulator = 0;
        bool inFixedStep = false;
    };
    Clock clock;

private:
    struct RoutineEntry;
    struct InvokeEntry;

    void StartPass();
    void RunFixedStep();
    void CallAll(const std::vector<Component*>& list, void (Component::*fn)());
    void ResumeRoutines(bool fixedStep);
    void DriveRoutine(RoutineEntry& entry);
    void RunInvokes();
    void FlushDestroyed();
    void ProcessSceneLoads();
    void ActivateScene(const std::string& name);
    void Awaken(GameObject* go);
    void SetHierarchyActive(GameObject* go, bool parentActive);
    void CallEnable(Component* c);
    void CallDisable(Component* c);
    void CollectTree(GameObject* go, std::vector<GameObject*>& out) const;
    void FreeObject(GameObject* go);
    void CompactComponents();

    std::vector<GameObject*> objects_;   // owned
    std::unordered_set<const GameObject*> freed_;  // deleted during a flush, still listed
    std::vector<Component*> components_;  // creation order, owned by their objects
    // Those that override each step callback, also in creation order.
    std::vector<Component*> fixedStepList_, frameList_, lateFrameList_, guiList_;
    std::vector<Component*> startQueue_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    struct PendingDestroy {
        Handle<Object> target;
        double due;
    };
    std::vector<PendingDestroy> delayedDestroys_;
    std::vector<Object*> toFree_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<TweenRunner> tweens_;
    std::string pendingLoad_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    int buildDepth_ = 0;
    uint64_t serial_ = 0;
    uint64_t nextRoutineId_ = 1;
    bool paused_ = false;
    bool quitNotified_ = false;
    bool componentsDirty_ = false;
    bool inDestroyFlush_ = false;
};

}  // namespace platform
