/*
 * Passes calls on to the engine one for one: each static function hands its arguments to the
 * Engine member of the same name and returns what that returns. It holds no state and checks
 * nothing, so any precondition on an argument is the engine's to enforce. A further engine call
 * for the core types needs its own forward here.
 */
#pragma once
// What the core types (objects, components, transforms, scenes, templates)
// ask of the engine. Only platform/core includes this header; everything else
// uses the public calls of those types.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace platform::detail {

class EngineAccess {
public:
    static GameObject* NewObject(Engine& e, std::string name) { return e.NewObject(std::move(name)); }
    static void OnComponentAdded(Engine& e, Component* c, uint32_t typeIndex) { e.OnComponentAdded(c, typeIndex); }
    static void OnActiveChanged(Engine& e, GameObject* go) { e.OnActiveChanged(go); }
    static void OnEnabledChanged(Engine& e, Component* c) { e.OnEnabledChanged(c); }
    static void MarkDestroyed(Engine& e, Object* o, float delay) { e.MarkDestroyed(o, delay); }
    static void DestroyNow(Engine& e, Object* o) { e.DestroyNow(o); }
    static void MakePersistent(Engine& e, GameObject* go) { e.MakePersistent(go); }
    // The two flags share a type, so swapping them would still compile; the earlier state goes
    // first.
    static void ReparentRoot(Engine& e, GameObject* go, bool wasRoot, bool isRoot) {
        e.ReparentRoot(go, wasRoot, isRoot);
    }
    static void BeginBuild(Engine& e) { e.BeginBuild(); }
    static void EndBuild(Engine& e, GameObject* root) { e.EndBuild(root); }

    // The routine is moved into the engine; the caller's side keeps just the handle. The calls
    // below name a routine by its id.
    static RoutineHandle StartRoutine(Engine& e, Component* owner, Routine routine) {
        return e.StartRoutine(owner, std::move(routine));
    }
    static void StopRoutine(Engine& e, uint64_t id) { e.StopRoutine(id); }
    static void StopRoutinesOf(Engine& e, Component* owner) { e.StopRoutinesOf(owner); }
    static bool RoutineRunning(const Engine& e, uint64_t id) { return e.RoutineRunning(id); }

    // delay comes before rate, and both are floats, so a mix-up would go unnoticed. fn is moved
    // on, name is passed by reference.
    static void AddInvoke(Engine& e, Component* owner, const std::string& name, std::function<void()> fn,
                          float delay, float rate, bool unscaled) {
        e.AddInvoke(owner, name, std::move(fn), delay, rate, unscaled);
    }
    // name is a pointer and is handed on as it is, null included; the same holds for IsInvoking.
    static void CancelInvoke(Engine& e, Component* owner, const std::string* name) { e.CancelInvoke(owner, name); }
    static bool IsInvoking(const Engine& e, const Component* owner, const std::string* name) {
        return e.IsInvoking(owner, name);
    }

    static void RequestLoad(Engine& e, const std::string& name) { e.RequestLoad(name); }
    static std::shared_ptr<AsyncOperation> RequestLoadAsync(Engine& e, const std::string& name) {
        return e.RequestLoadAsync(name);
    }
};

}  // namespace platform::detail
