#pragma once
// The end-of-level panels of "Main" under the panel root, centred white
// plates: the win panel with its continue button, the fail panel with "Try
// again", and the bus-unlock panel with the next bus model's picture filling
// up and, once it is full, the get-bus ad offer and "No thanks". All start
// hidden; the bus opens one at the end of the road. Also the bus pictures
// "UI/SwitchBus/bus{k}", one per model in its body colour.
namespace platform {
class Transform;
}

namespace game {
class WinUIGroup;
}

namespace content::bus {

game::WinUIGroup* BuildEndPanels(platform::Transform& canvas);
void RegisterBusPictures();

}  // namespace content::bus
