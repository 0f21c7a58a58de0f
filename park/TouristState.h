#pragma once

namespace game {

// A visitor's state; the values are stored nowhere but kept as the game numbers them.
enum class TouristState { None = 0, Walk = 1, Leave = 2, Quene = 3, Play = 4 };

}  // namespace game
