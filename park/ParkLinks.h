#pragma once
// How the park reaches the rest of the game without making anything: the
// registry's entries and the panels of its panel root, as they are now.
namespace game {

class BusGroup;
class PlayGroup;
class BusManager;
class CameraCanival;
class Joker;
class Park;
class Player;

class ParkLinks {
public:
    ParkLinks() = delete;
    static BusGroup* Hud();
    static PlayGroup* ParkHud();
    // The level builder, or none.
    static BusManager* Builder();
    static game::Player* Player();
    static game::Park* Park();
    static CameraCanival* ParkCamera();
    // The park's performer, or none.
    static game::Joker* Joker();
};

}  // namespace game
