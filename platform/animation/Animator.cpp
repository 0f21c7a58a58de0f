/*
 * Runs a state machine described by a shared controller: setters store parameter values, and each
 * Advance takes at most one transition and then moves the state's time on. Two flags save work.
 * recheck_ says the transitions may now give another answer, and stateInfoKnown_ says the cached
 * state pointer is current. Whatever changes a value, the state or the controller must update
 * them, or a transition is missed or an old pointer used.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Brings a default into the form the setters store: 2.7 becomes 2 for an Int, and any non-zero
// flag becomes 1.
double StoredDefault(const AnimatorParameter& p) {
    bool flag = p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger;
    if (flag) return p.defaultValue != 0.f ? 1.0 : 0.0;
    if (p.type == AnimatorParameterType::Int) return static_cast<double>(static_cast<int>(p.defaultValue));
    return p.defaultValue;
}

}  // namespace

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    if (controller == controller_) return;
    controller_ = std::move(controller);
    ResetToController();
}

void Animator::ResetToController() {
    values_.clear();
    warnedNames_.clear();
    state_.clear();
    stateTime_ = 0.f;
    // Only marks the caches as stale, so it may come before state_ gets its new value below.
    StateChanged();
    if (!controller_) return;
    seenVersion_ = controller_->version();
    for (const AnimatorParameter& p : controller_->parameters()) values_[p.name] = Value{p.type, StoredDefault(p)};
    state_ = controller_->defaultState();
}

void Animator::SetFloat(std::string_view name, float value) { Set(name, AnimatorParameterType::Float, value); }
void Animator::SetInteger(std::string_view name, int value) { Set(name, AnimatorParameterType::Int, value); }
void Animator::SetBool(std::string_view name, bool value) { Set(name, AnimatorParameterType::Bool, value ? 1 : 0); }
void Animator::SetTrigger(std::string_view name) { Set(name, AnimatorParameterType::Trigger, 1); }
void Animator::ResetTrigger(std::string_view name) { Set(name, AnimatorParameterType::Trigger, 0); }

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name);
    return v ? static_cast<float>(v->number) : 0.f;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name);
    return v ? static_cast<int>(v->number) : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name);
    return v && v->number != 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* v = Find(name);
    return v && v->type == AnimatorParameterType::Trigger && v->number != 0;
}

// Also true for an undeclared name that a setter has stored.
bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

// A type that conflicts with the declaration is refused with a warning each time. An undeclared
// name is stored all the same, with at most one warning per name until the controller changes.
void Animator::Set(std::string_view name, AnimatorParameterType type, double number) {
    const AnimatorParameter* declared = controller_ ? controller_->FindParameter(name) : nullptr;
    if (declared && declared->type != type) {
        Log::Warning("Animator: parameter '" + std::string(name) + "' is a " + TypeName(declared->type) +
                     ", not a " + TypeName(type));
        return;
    }
    bool listsParameters = controller_ && !controller_->parameters().empty();
    if (listsParameters && !declared && warnedNames_.insert(std::string(name)).second) {
        Log::Warning("Animator: controller '" + controller_->name() + "' has no parameter '" + std::string(name) +
                     "'");
    }
    auto it = values_.find(name);
    if (it == values_.end()) {
        it = values_.emplace(std::string(name), Value{}).first;
        recheck_ = true;
    }
    // Writing the same value again leaves recheck_ alone, so repeated setters do not cause a new
    // scan.
    if (it->second.type != type || it->second.number != number) recheck_ = true;
    it->second = Value{type, number};
}

const Animator::Value* Animator::Find(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

// Playing the current state again restarts it. Names are checked only if the controller lists
// states.
void Animator::Play(const std::string& stateName) {
    bool listsStates = controller_ && !controller_->states().empty();
    if (listsStates && !controller_->FindState(stateName)) {
        Log::Warning("Animator: controller '" + controller_->name() + "' has no state '" + stateName + "'");
        return;
    }
    state_ = stateName;
    stateTime_ = 0.f;
    StateChanged();
}

void Animator::StateChanged() {
    recheck_ = true;
    stateInfoKnown_ = false;
}

const AnimatorState* Animator::CurrentStateInfo() const {
    if (!stateInfoKnown_) {
        stateInfo_ = controller_ ? controller_->FindState(state_) : nullptr;
        stateInfoKnown_ = true;
    }
    return stateInfo_;
}

float Animator::normalizedTime() const {
    // seenVersion_ is left for TryTransitions to update, so that it still notices the change and
    // rescans.
    if (controller_ && controller_->version() != seenVersion_) stateInfoKnown_ = false;
    const AnimatorState* s = CurrentStateInfo();
    float length = s ? s->length : 1.f;
    // Not wrapped: 3 seconds into a state of length 2 gives 1.5. Without state info the length is
    // 1.
    return length > 0.f ? stateTime_ / length : 0.f;
}

void Animator::Advance(float dt) {
    // Comes first because it drops a state pointer left from an older controller version, which
    // StateSpeed would use unchecked. After a transition, dt already counts for the new state.
    TryTransitions();
    stateTime_ += dt * speed * StateSpeed();
}

void Animator::OnFrame() { Advance(Time::deltaTime()); }

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    const Value* v = Find(c.parameter);
    double n = v ? v->number : 0;
    switch (c.mode) {
        case AnimatorConditionMode::If: return n != 0;
        case AnimatorConditionMode::IfNot: return n == 0;
        case AnimatorConditionMode::Greater: return n > c.threshold;
        case AnimatorConditionMode::Less: return n < c.threshold;
        case AnimatorConditionMode::Equals: return n == c.threshold;
        case AnimatorConditionMode::NotEqual: return n != c.threshold;
    }
    return false;
}

// The first transition out of the current state (or out of any state, to
// another one) whose conditions all hold; the triggers it tested are used up.
bool Animator::TryTransitions() {
    if (!controller_) return false;
    if (controller_->version() != seenVersion_) {
        seenVersion_ = controller_->version();
        StateChanged();
    }
    if (!recheck_) return false;
    bool waitsForTime = false;
    for (const AnimatorTransition& t : controller_->transitions()) {
        // An any-state rule skips its own target, or it could restart that state again and again.
        bool fromHere = t.from.empty() ? t.to != state_ : t.from == state_;
        if (!fromHere) continue;
        if (t.exitTime >= 0.f) {
            waitsForTime = true;  // time moves on, so this rule is looked at every frame
            // With length 2, an exitTime of 0.75 is reached at 1.5 seconds.
            if (normalizedTime() < t.exitTime) continue;
        }
        bool holds = true;
        for (const AnimatorCondition& c : t.conditions) holds = holds && ConditionHolds(c);
        if (!holds) continue;
        for (const AnimatorCondition& c : t.conditions) {
            // Triggers outside the chosen rule stay set for later.
            if (IsTriggerSet(c.parameter)) values_[c.parameter].number = 0;
        }
        state_ = t.to;
        stateTime_ = 0.f;
        StateChanged();  // the new state's own transitions are looked at next time
        return true;
    }
    // With no timed rule in play, scanning stops until a value, the state or the controller
    // changes.
    recheck_ = waitsForTime;
    return false;
}

float Animator::StateSpeed() const {
    const AnimatorState* s = CurrentStateInfo();
    // A named parameter with no stored value reads 0, which holds the state's time still.
    return s && !s->speedParameter.empty() ? GetFloat(s->speedParameter) : 1.f;
}

}  // namespace platform
