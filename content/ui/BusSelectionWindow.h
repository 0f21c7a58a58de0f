#pragma once
// The bus selection window under the panel root of "Main": a dimmed screen
// with a centred plate, the shown model's picture between the previous and
// next arrows, and beneath it one of the four marks (in use, use, get for an
// ad, locked). Hidden until the bus HUD's bus button opens it.
namespace platform {
class Transform;
}

namespace game {
class SwithplayBusGroup;
}

namespace content {

game::SwithplayBusGroup* BuildBusSelectionWindow(platform::Transform& canvas);

}  // namespace content
