/*
 * Forwards a component's requests for routines, named calls and enabling to the current engine,
 * which keeps the matching entries. Without an engine the requests do nothing and the queries
 * answer false or zero. The Routine members at the end manage the ownership of a coroutine frame
 * until the engine takes it over.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/detail/EngineAccess.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/detail/ComponentPool.h"

namespace platform {

void* Component::operator new(std::size_t size) { return detail::AllocateComponent(size); }
void Component::operator delete(void* block, std::size_t size) noexcept { detail::FreeComponent(block, size); }
// Over-aligned types are rare; they keep the global heap.
void* Component::operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
void Component::operator delete(void* block, std::size_t, std::align_val_t align) noexcept {
    ::operator delete(block, align);
}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

// The flag and stepping_ change before the engine is told, so OnEnable and OnDisable already see
// the new state.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshStepping();
    if (Engine* e = Engine::Current()) detail::EngineAccess::OnEnabledChanged(*e, this);
}

// Must run after a change to any of these inputs, because the frame loop trusts the stored result.
void Component::RefreshStepping() {
    stepping_ = !destroyed_ && enabled_ && started_ && owner_ && owner_->activeInHierarchy();
}

// Unlike stepping_, this does not wait for OnStart, so it can be true before the first step
// callback.
bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !IsDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* e = Engine::Current();
    // The unused routine is destroyed with the parameter, without having been handed to an engine.
    if (!e) return {};
    return detail::EngineAccess::StartRoutine(*e, this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (Engine* e = Engine::Current()) detail::EngineAccess::StopRoutine(*e, routine.id());
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::Current()) detail::EngineAccess::StopRoutinesOf(*e, this);
}

void Component::Invoke(const std::string& name, std::function<void()> fn, float delay) {
    // A rate of -1 makes the engine drop the entry after one call; the last argument picks the
    // scaled clock.
    if (Engine* e = Engine::Current()) detail::EngineAccess::AddInvoke(*e, this, name, std::move(fn), delay, -1.f, false);
}

void Component::InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float rate) {
    if (Engine* e = Engine::Current()) detail::EngineAccess::AddInvoke(*e, this, name, std::move(fn), delay, rate, false);
}

void Component::InvokeUnscaled(const std::string& name, std::function<void()> fn, float delay) {
    if (Engine* e = Engine::Current()) detail::EngineAccess::AddInvoke(*e, this, name, std::move(fn), delay, -1.f, true);
}

void Component::CancelInvoke(const std::string& name) {
    if (Engine* e = Engine::Current()) detail::EngineAccess::CancelInvoke(*e, this, &name);
}

void Component::CancelInvoke() {
    // A null name matches all calls of this component.
    if (Engine* e = Engine::Current()) detail::EngineAccess::CancelInvoke(*e, this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    Engine* e = Engine::Current();
    return e && detail::EngineAccess::IsInvoking(*e, this, &name);
}

bool Component::IsInvoking() const {
    Engine* e = Engine::Current();
    return e && detail::EngineAccess::IsInvoking(*e, this, nullptr);
}

bool RoutineHandle::IsRunning() const {
    Engine* e = Engine::Current();
    // Id 0 stands for no routine.
    return e && id_ != 0 && detail::EngineAccess::RoutineRunning(*e, id_);
}

double RoutineScaledNow() { return Engine::Current() ? Engine::Current()->clock.time : 0.0; }
double RoutineUnscaledNow() { return Engine::Current() ? Engine::Current()->clock.unscaledTime : 0.0; }

// Returning normally lets the coroutine go to its final suspend point, where DriveRoutine finds it
// done and resumes the parent, if there is one.
void Routine::promise_type::unhandled_exception() { Log::Exception("A routine threw; it ends here"); }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far has no other owner here, so it goes before the new one is taken.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace platform
