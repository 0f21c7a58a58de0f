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
};

}  // namespace game
