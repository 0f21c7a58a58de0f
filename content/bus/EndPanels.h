#pragma once
// The end-of-level panels of "Main" under the panel root: a win panel and a
// fail panel, centred, each a white plate with its title. Both start hidden;
// the bus opens one at the end of the road.
namespace platform {
class Transform;
}

namespace game {
class WinUIGroup;
}

namespace content::bus {

game::WinUIGroup* BuildEndPanels(platform::Transform& canvas);

}  // namespace content::bus
