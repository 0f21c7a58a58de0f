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
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/detail/SlotList.h"
#include "platform/core/detail/TypeIndex.h"

namespace platform {
namespace detail {
class EngineAccess;
}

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

    // Lookups in the loaded scenes, in the order the components were added;
    // marked-for-destruction components are left out, inactive ones unless asked.
    // Served from a registry per type that the engine keeps as components come
    // and go, so a lookup costs what it finds, not what the scenes hold.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : RegistryOf<T>()) {
            if (Found(c, includeInactive)) return CastFound<T>(c);
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        FindObjectsOfType(out, includeInactive);
        return out;
    }
    // The same into a list the caller keeps (it is cleared first).
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        for (Component* c : RegistryOf<T>()) {
            if (Found(c, includeInactive)) out.push_back(CastFound<T>(c));
        }
    }
    GameObject* FindGameObject(std::string_view name) const;
    GameObject* FindGameObjectWithTag(std::string_view tag) const;
    std::vector<GameObject*> AllRootObjects() const;
    size_t objectCount() const { return objects_.count(); }
    // An object's place depth first through the loaded scenes: its scene, its
    // root's position, then the sibling index at each level. Paths compare
    // lexicographically in hierarchy order, parents before their children.
    void HierarchyPath(const GameObject* go, std::vector<uint32_t>& out) const;

    Scene* activeScene() const { return activeScene_; }
    Scene* persistentScene() const { return persistentScene_.get(); }
    int sceneCount() const;
    Scene* sceneAt(int index) const;

    TweenRunner* tweens() const { return tweens_.get(); }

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
    friend class detail::EngineAccess;
    struct RoutineEntry;
    struct InvokeEntry;

    // What the core types ask of the engine (through detail::EngineAccess).
    GameObject* NewObject(std::string name);
    void OnComponentAdded(Component* c, uint32_t typeIndex);
    void OnActiveChanged(GameObject* go);
    void OnEnabledChanged(Component* c);
    void MarkDestroyed(Object* o, float delay);
    void DestroyNow(Object* o);
    void MakePersistent(GameObject* go);
    void ReparentRoot(GameObject* go, bool wasRoot, bool isRoot);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild(GameObject* root);
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(Component* owner);
    bool RoutineRunning(uint64_t id) const;
    void AddInvoke(Component* owner, const std::string& name, std::function<void()> fn, float delay,
                   float rate, bool unscaled);
    void CancelInvoke(Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string* name) const;
    void RequestLoad(const std::string& name);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(const std::string& name);

    // What the engine keeps about one component, by its object slot.
    enum ComponentList : uint8_t { kAllList, kFixedStepList, kFrameList, kLateFrameList, kGUIList, kListCount };
    struct ComponentBook {
        uint64_t serial = 0;  // order of addition
        uint32_t typeIndex = 0;  // of the concrete type
        uint32_t liveRoutines = 0;  // routines not yet ended
        uint32_t listSlots[kListCount] = {detail::kNoSlot, detail::kNoSlot, detail::kNoSlot, detail::kNoSlot,
                                          detail::kNoSlot};
    };
    ComponentBook& BookOf(const Component* c) {
        if (c->slot() >= books_.size()) books_.resize(c->slot() + 1);  // one made without an engine
        return books_[c->slot()];
    }
    const ComponentBook& BookOf(const Component* c) const { return books_[c->slot()]; }

    // Components of one queried type (and its subtypes), in the order they were added.
    struct TypeRegistry {
        bool (*matches)(Component*) = nullptr;
        std::vector<Component*> items;  // holes are nullptr
        std::vector<uint64_t> serials;  // each item's serial, ascending
        size_t holes = 0;
    };
    // Which registries a concrete component type belongs to, found lazily.
    struct Membership {
        std::vector<uint32_t> registries;
        size_t checked = 0;  // registries_ tested so far
    };
    template <class T>
    static bool Matches(Component* c) {
        return dynamic_cast<T*>(c) != nullptr;
    }
    template <class T>
    const std::vector<Component*>& RegistryOf() const {
        return RegistryFor(detail::TypeIndexOf<T>(), &Matches<T>);
    }
    template <class T>
    static T* CastFound(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    static bool Found(const Component* c, bool includeInactive) {
        return c && !c->IsDestroyed() && (includeInactive || c->gameObject()->activeInHierarchy());
    }
    const std::vector<Component*>& RegistryFor(uint32_t queryType, bool (*matches)(Component*)) const;
    const std::vector<uint32_t>& MembershipOf(Component* c) const;
    void Register(Component* c);
    void Unregister(Component* c);

    void StartPass();
    void RunFixedStep();
    template <class Call>
    void CallAll(const detail::SlotList<Component>& list, Call call);
    void ResumeRoutines(bool fixedStep);
    void DriveRoutine(RoutineEntry& entry);
    void EndRoutine(RoutineEntry& entry);
    void RunInvokes();
    void FlushDestroyed();
    void ProcessSceneLoads();
    void ActivateScene(const std::string& name);
    void Awaken(GameObject* go);
    void SetHierarchyActive(GameObject* go, bool parentActive);
    void CallEnable(Component* c);
    void CallDisable(Component* c);
    void MarkTreeDestroyed(GameObject* go);
    void MarkComponentDestroyed(Component* c);
    void CollectTree(GameObject* go, std::vector<GameObject*>& out) const;
    void FreeObject(GameObject* go);
    void Unlist(Component* c);
    void CompactLists();
    void AddRoot(Scene& scene, GameObject* go);
    void RemoveRoot(GameObject* go);

    detail::SlotList<GameObject> objects_;  // owned, creation order
    detail::SlotList<Component> components_;  // creation order, owned by their objects
    // Those that override each step callback, also in creation order.
    detail::SlotList<Component> fixedStepList_, frameList_, lateFrameList_, guiList_;
    std::vector<ComponentBook> books_;  // by Object::slot()
    std::vector<Handle<Component>> startQueue_;
    mutable std::vector<std::unique_ptr<TypeRegistry>> registries_;
    mutable std::vector<int32_t> registryOfType_;  // query type index -> registries_ index, -1 none
    mutable std::vector<Membership> memberships_;   // by concrete type index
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
    int walkDepth_ = 0;  // step-list walks under way; they hold compaction back
    uint64_t serial_ = 0;
    uint64_t nextRoutineId_ = 1;
    uint64_t nextComponentSerial_ = 1;
    bool paused_ = false;
    bool quitNotified_ = false;
    bool inDestroyFlush_ = false;
};

}  // namespace platform
