#pragma once
// The visitors' animation controller "Animations/Tourist": "speed" (0 standing,
// 1 walking), "isSit" (on a ride), "isCarry" (holding a balloon), with a
// locomotion pair, sitting and five idle states that a stop plays by name.
namespace content::park {

struct ParkAnimationPaths {
    static constexpr const char* kTourist = "Animations/Tourist";
};

void RegisterParkAnimations();

}  // namespace content::park
