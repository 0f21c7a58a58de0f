/*
 * Builds a controller through chained calls and answers lookups by name with a linear search. Each
 * accepted change raises the version while a refused one leaves it alone, so a holder can tell
 * when its lookups are stale. FindParameter and FindState return pointers into the vectors, which
 * a later AddParameter or AddState may invalidate.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/core/Log.h"

namespace platform {

AnimatorController::AnimatorController(std::string name) { SetName(std::move(name)); }

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
    if (FindParameter(name)) {
        Log::Warning("AnimatorController '" + this->name() + "': parameter '" + name + "' is declared twice");
        return *this;
    }
    parameters_.push_back(AnimatorParameter{std::move(name), type, defaultValue});
    ++version_;
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, float length, std::string speedParameter) {
    if (FindState(name)) {
        Log::Warning("AnimatorController '" + this->name() + "': state '" + name + "' is declared twice");
        return *this;
    }
    // Has to read the name before the next line moves it away. A default chosen earlier is not
    // empty and stays.
    if (defaultState_.empty()) defaultState_ = name;
    states_.push_back(AnimatorState{std::move(name), length, std::move(speedParameter)});
    ++version_;
    return *this;
}

// The names in the rule are stored unchecked, so a transition may be added before its states.
AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
    ++version_;
    return *this;
}

void AnimatorController::SetDefaultState(std::string name) {
    // While no states are listed any name is accepted, so the default may be set first.
    if (!states_.empty() && !FindState(name)) {
        Log::Warning("AnimatorController '" + this->name() + "': no state '" + name + "' to start in");
        return;
    }
    defaultState_ = std::move(name);
    ++version_;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const AnimatorParameter& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace platform
