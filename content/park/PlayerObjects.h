#pragma once
// The park's player side in "Main": the character with its stack anchor and
// hint, the joystick overlay, the exit pad, the indoor music volumes, the
// money box's trigger and the park camera's settings.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game {
class Park;
class Player;
}  // namespace game

namespace content::park {

// The pad ring material and the marker template, once per process.
void RegisterPlayerAssets();
game::Player* BuildPlayer(const platform::Vector3& worldPosition);
// The exit pad, the money box trigger and the camera settings, under the park host.
void BuildPlayerPlaces(game::Park& park, platform::Transform& root);
// An indoor facility gets a volume that switches the park to its indoor mix.
void AddIndoorVolume(platform::Transform& facility, int index);

}  // namespace content::park
