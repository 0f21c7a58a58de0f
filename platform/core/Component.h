#pragma once
// Component base: lifecycle callbacks, routines and named delayed calls.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // Components come from size-class pools (see detail/ComponentPool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align);
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines run at once up to their first wait; they end when the object is
    // deactivated or destroyed (not when the component is only disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Named delayed and repeating calls in scaled time; they keep running while
    // the object is inactive and end with the component. Two starts of one name
    // run two calls.
    void Invoke(const std::string& name, std::function<void()> fn, float delay);
    void InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float rate);
    // Same in unscaled time.
    void InvokeUnscaled(const std::string& name, std::function<void()> fn, float delay);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Lifecycle, called by the engine.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics events, reported to both sides of a pair.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    bool created() const { return created_; }
    bool started() const { return started_; }

    // A component type may forbid a second instance on one object.
    static constexpr bool kAllowMultiple = true;

    // Which per-step callbacks the concrete type overrides; the engine only
    // walks components that have something to do.
    enum StepCallback : uint8_t { kFixedStep = 1, kFrame = 2, kLateFrame = 4, kGUI = 8, kAllSteps = 15 };

private:
    friend class Engine;
    friend class GameObject;

    // Whether the step callbacks run: alive, enabled, started and on an active
    // object. Kept up to date where any of these change, so the frame loop
    // reads one flag here instead of walking to the object.
    void RefreshStepping();

    // Small on purpose: the frame loop walks these objects one after another.
    // The engine keeps the rest of its bookkeeping beside it.
    uint8_t stepCallbacks_ = kAllSteps;
    bool enabled_ = true;
    bool created_ = false;   // creation callback ran
    bool started_ = false;   // start callback ran
    bool enableCalled_ = false;  // enable callback ran without a matching disable
    bool startQueued_ = false;
    bool stepping_ = false;
    GameObject* owner_ = nullptr;
};

}  // namespace platform
