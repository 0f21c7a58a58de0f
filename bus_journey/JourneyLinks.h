#pragma once
// How the journey reaches the rest of the game without making anything: the
// registry's entries and the panels of its panel root, as they are now.
namespace game {

class GAMEManager;
class BusGroup;
class PlayGroup;
class WinUIGroup;
class ObjectPoolManager;
class BusManager;
class Park;
class Player;

class JourneyLinks {
public:
    JourneyLinks() = delete;
    // The live registry, or none; never creates one.
    static GAMEManager* Registry();
    static BusGroup* Hud();
    static PlayGroup* ParkHud();
    // The end-of-level panels of the panel root, or none.
    static WinUIGroup* EndPanels();
    static ObjectPoolManager* Pools();
    static BusManager* Builder();
    static game::Park* Park();
    static game::Player* Player();
};

}  // namespace game
