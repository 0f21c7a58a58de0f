#pragma once
// Drives a character's animation. Headless it is a parameter store with a
// current state that tests read; the window build reads the same values for
// its cues (door open, walk cycle bob from normalizedTime()).
//
// Parameters are kept by name whatever the controller declares, so code and
// tests can always read back what was set; a name the controller does not
// declare is logged once. Setting a declared parameter with the wrong type is
// refused with a log line.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

namespace platform {

class Animator : public Component {
public:
    float speed = 1.f;  // playback speed of every state

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // A different controller restarts in its default state with its declared
    // parameter defaults; giving the same one again changes nothing.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Starts a state from its beginning. A state the controller does not
    // have is refused with a log line; without a controller (or one that
    // lists no states) any name is taken.
    void Play(const std::string& stateName);
    const std::string& currentState() const { return state_; }
    bool IsInState(std::string_view name) const { return state_ == name; }
    // Seconds played in the current state, scaled by speed (and the state's
    // speed parameter).
    float stateTime() const { return stateTime_; }
    // stateTime over the state's length; 2.25 is a quarter into the third cycle.
    float normalizedTime() const;

    // Plays dt seconds: takes the first transition whose conditions hold,
    // then advances the state's time. The engine calls it every frame while
    // the animator is enabled; tests may call it directly.
    void Advance(float dt);

    void OnFrame() override;

private:
    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Float;
        double number = 0;  // float, int and bool/trigger (0 or 1); double keeps every int exact
    };

    void Set(std::string_view name, AnimatorParameterType type, double number);
    const Value* Find(std::string_view name) const;
    void ResetToController();
    bool ConditionHolds(const AnimatorCondition& c) const;
    bool TryTransitions();
    float StateSpeed() const;
    const AnimatorState* CurrentStateInfo() const;
    void StateChanged();

    std::shared_ptr<AnimatorController> controller_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> warnedNames_;
    std::string state_;
    float stateTime_ = 0.f;
    // Transitions depend only on the state and the parameters: while neither
    // changed since a look found none, there is nothing to look at.
    bool recheck_ = true;
    unsigned seenVersion_ = 0;
    mutable const AnimatorState* stateInfo_ = nullptr;  // of state_, while stateInfoKnown_
    mutable bool stateInfoKnown_ = false;
};

}  // namespace platform
