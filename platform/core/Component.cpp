#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (Engine* e = Engine::Current()) e->OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !IsDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* e = Engine::Current();
    if (!e) return {};
    return e->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (Engine* e = Engine::Current()) e->StopRoutine(routine.id());
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::Current()) e->StopRoutinesOf(this);
}

void Component::Invoke(const std::string& name, std::function<void()> fn, float delay) {
    if (Engine* e = Engine::Current()) e->AddInvoke(this, name, std::move(fn), delay, -1.f, false);
}

void Component::InvokeRepeating(const std::string& name, std::function<void()> fn, float delay, float rate) {
    if (Engine* e = Engine::Current()) e->AddInvoke(this, name, std::move(fn), delay, rate, false);
}

void Component::InvokeUnscaled(const std::string& name, std::function<void()> fn, float delay) {
    if (Engine* e = Engine::Current()) e->AddInvoke(this, name, std::move(fn), delay, -1.f, true);
}

void Component::CancelInvoke(const std::string& name) {
    if (Engine* e = Engine::Current()) e->CancelInvoke(this, &name);
}

void Component::CancelInvoke() {
    if (Engine* e = Engine::Current()) e->CancelInvoke(this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    Engine* e = Engine::Current();
    return e && e->IsInvoking(this, &name);
}

bool Component::IsInvoking() const {
    Engine* e = Engine::Current();
    return e && e->IsInvoking(this, nullptr);
}

bool RoutineHandle::IsRunning() const {
    Engine* e = Engine::Current();
    return e && id_ != 0 && e->RoutineRunning(id_);
}

double RoutineScaledNow() { return Engine::Current() ? Engine::Current()->clock.time : 0.0; }
double RoutineUnscaledNow() { return Engine::Current() ? Engine::Current()->clock.unscaledTime : 0.0; }

void Routine::promise_type::unhandled_exception() { Log::Exception("A routine threw; it ends here"); }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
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
