#pragma once
// How park code reaches the scene's main components without making anything.
namespace game {

class Park;
class Player;
class CameraCanival;
class Joker;

class ParkLinks {
public:
    ParkLinks() = delete;
    static game::Park* Park();
    static game::Player* Player();
    static CameraCanival* ParkCamera();
    static game::Joker* Joker();
};

}  // namespace game
