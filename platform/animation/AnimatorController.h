#pragma once
// An animation controller asset: a name, the parameters it declares, its
// states and simple transition rules ("when bool isOpen is true, go to Open").
// Animators share one controller; code compares controllers by identity
// (the shared pointer) or by name().
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Resources.h"

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.f;  // read as int or bool (non-zero) by those types
};

struct AnimatorState {
    std::string name;
    float length = 1.f;          // seconds of one cycle at speed 1
    std::string speedParameter;  // float parameter that scales playback; empty: none
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;  // Greater, Less, Equals, NotEqual
};

// Taken when every condition holds; a trigger it tests is consumed.
struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Also waits until the state has played this much of its length (1: one
    // whole cycle); below 0 it does not wait. A one-off move ends this way.
    float exitTime = -1.f;
};

class AnimatorController : public Asset {
public:
    explicit AnimatorController(std::string name = {});

    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.f);
    // The first state added is the default one unless SetDefaultState says otherwise.
    AnimatorController& AddState(std::string name, float length = 1.f, std::string speedParameter = {});
    AnimatorController& AddTransition(AnimatorTransition transition);
    void SetDefaultState(std::string name);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::string& defaultState() const { return defaultState_; }

    const AnimatorParameter* FindParameter(std::string_view name) const;
    const AnimatorState* FindState(std::string_view name) const;
    // Grows with every change, so animators know when what they looked up is stale.
    unsigned version() const { return version_; }

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    unsigned version_ = 0;
};

}  // namespace platform
