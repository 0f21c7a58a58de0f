#pragma once
// How the journey reaches the rest of the game without making anything: the
// registry as it is now, and the HUD panels of its panel root. The registry
// is remembered by a weak handle, so the bus's per-frame reads stay cheap.
namespace game {

class GAMEManager;
class BusGroup;
class PlayGroup;
class WinUIGroup;
class ObjectPoolManager;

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
};

}  // namespace game
