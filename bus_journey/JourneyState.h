#pragma once
// The one flag that freezes the bus journey: the bus, the bus camera and every
// moving road prop stand still while it is set. Crashes and the bus selection
// window set it; the end of a shake, a placed replacement or revive, the
// window's close and the removal of a level clear it.
namespace game {

class JourneyState {
public:
    JourneyState() = delete;
    static bool isHalted;
};

}  // namespace game
