#pragma once
// The park's animation controllers. "Animations/Tourist", the visitors':
// "speed" (0 standing, 1 walking), "isSit" (on a ride), "isCarry" (holding a
// balloon), with a locomotion pair, sitting and five idle states that a stop
// plays by name. "Animations/Player", the character's: "speed" between
// "CarryIdle" and "CarryWalk" (the bill stack rides on its back in both), and
// "cut" playing "Cut" once while it stands. "Animations/Staff", a hired figure's:
// "Idle", and "cut" playing "Cut" once.
namespace content::park {

struct ParkAnimationPaths {
    static constexpr const char* kTourist = "Animations/Tourist";
    static constexpr const char* kPlayer = "Animations/Player";
    static constexpr const char* kStaff = "Animations/Staff";
};

struct ParkAnimationStates {
    static constexpr const char* kCarryIdle = "CarryIdle";
    static constexpr const char* kCarryWalk = "CarryWalk";
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kCut = "Cut";
};

void RegisterParkAnimations();

}  // namespace content::park
