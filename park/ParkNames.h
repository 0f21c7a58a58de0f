#pragma once
// The names the park shares with content/. Both sides include this header,
// so a name is written once.
namespace game {

struct ParkNames {
    // The player character's tag: queues count it as a checker at their head.
    static constexpr const char* kPlayerTag = "Player";
    // A hired staff member's tag: the other checker a queue head knows.
    static constexpr const char* kStaffTag = "Conductor";
    static constexpr const char* kVipFolder = "Prefabs/People/";
    // The first-run marker over a pile or a pad.
    static constexpr const char* kTipTemplate = "Prefabs/Misc/tip";
    // The ring material of pads; its float is the visible arc in degrees.
    static constexpr const char* kFillMaterial = "Entities/Material/_fill";
    static constexpr const char* kArcProperty = "_Arc2";
    // Animator parameters of the player character.
    static constexpr const char* kSpeed = "speed";
    static constexpr const char* kCut = "cut";
};

}  // namespace game
